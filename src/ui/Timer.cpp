/*
 * Keeps a timer running in timers_ only while enabled with a nonzero interval; a real change of
 * either goes through Restart, and ticks reach OnTick.
 */
#include "ui/Timer.h"

namespace tav {

Timer::Timer(Timers& timers, unsigned intervalMs, bool enabled)
    : timers_(timers), interval_(intervalMs), enabled_(enabled) {
    Restart();
}

Timer::~Timer() {
    if (running_) timers_.Stop(handle_);
}

void Timer::SetInterval(unsigned ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    // handle_ is valid only while running_ is set; stopping first leaves no earlier timer ticking.
    if (running_) {
        timers_.Stop(handle_);
        running_ = false;
    }
    if (enabled_ && interval_ > 0) {
        handle_ = timers_.Start(interval_, *this);
        running_ = true;
    }
}

void Timer::OnTimer() {
    if (OnTick) OnTick();
}

}  // namespace tav
