#pragma once
#include <functional>

#include "platform/Timers.h"

namespace tav {

// A window timer with an interval and an enabled flag. Setting the interval it already has, or
// enabling it while it runs, does not restart its countdown; a new interval restarts a running
// timer; an interval of 0 never fires.
class Timer final : private TimerSink {
public:
    Timer(Timers& timers, unsigned intervalMs, bool enabled);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    unsigned Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetInterval(unsigned ms);
    void SetEnabled(bool enabled);

    std::function<void()> OnTick;

private:
    void OnTimer() override;
    void Restart();

    Timers& timers_;
    unsigned interval_;
    bool enabled_;
    Timers::Handle handle_ = 0;
    bool running_ = false;
};

}  // namespace tav
