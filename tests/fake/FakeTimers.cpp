#include "fake/FakeTimers.h"

#include <algorithm>
#include <stdexcept>

#include "fake/FakeWindowSystem.h"
#include "fake/ScopedFlag.h"

namespace tav::fake {

namespace {
// SetTimer raises shorter intervals (and 0) to USER_TIMER_MINIMUM.
constexpr unsigned MinimumIntervalMs = 10;
}  // namespace

Timers::Handle FakeTimers::Start(unsigned intervalMs, TimerSink& sink) {
    const Handle handle = ++lastHandle_;
    timers_[handle] = Entry{intervalMs, now_ + std::max(intervalMs, MinimumIntervalMs), &sink};
    return handle;
}

void FakeTimers::Stop(Handle handle) { timers_.erase(handle); }

unsigned FakeTimers::Interval(Handle handle) const {
    const auto it = timers_.find(handle);
    return it == timers_.end() ? 0 : it->second.interval;
}

int FakeTimers::RunningWithInterval(unsigned intervalMs) const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                          [&](const auto& t) { return t.second.interval == intervalMs; }));
}

void FakeTimers::Advance(std::uint64_t ms) {
    // A handler cannot wait for virtual time: on the real system no timer fires inside a handler.
    if (advancing_) throw std::logic_error("FakeTimers::Advance called from a timer handler");
    const ScopedFlag advancing(advancing_);

    const std::uint64_t end = now_ + ms;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        }
        if (next == timers_.end()) break;
        Entry& entry = next->second;
        now_ = entry.due;
        entry.due += std::max(entry.interval, MinimumIntervalMs);
        // The handler may stop this timer or destroy its owner: nothing of `entry` is used after it.
        entry.sink->OnTimer();
        if (posted_ != nullptr) posted_->RunPosted();
    }
    now_ = end;
}

}  // namespace tav::fake
