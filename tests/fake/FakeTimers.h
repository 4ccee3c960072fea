#pragma once
#include <cstdint>
#include <map>

#include "platform/Timers.h"

namespace tav::fake {

class FakeWindowSystem;

// Window timers on a virtual clock. Nothing fires until the test advances the clock; then the due
// timers fire in time order (ties in the order they were started), one handler at a time, and the
// window system's posted tasks run after each handler, as the message loop would run them. A timer
// fires again at its last firing time plus its interval; intervals below 10 ms run at 10 ms, as
// SetTimer raises them.
class FakeTimers final : public Timers {
public:
    // `posted`, when given, has its posted tasks run after every handler.
    explicit FakeTimers(FakeWindowSystem* posted = nullptr) : posted_(posted) {}

    Handle Start(unsigned intervalMs, TimerSink& sink) override;
    void Stop(Handle handle) override;

    // Virtual milliseconds since the fake was made.
    std::uint64_t Now() const { return now_; }
    // Moves the clock forward by `ms`, firing every timer that falls due up to and including the end.
    void Advance(std::uint64_t ms);
    void RunFor(std::uint64_t ms) { Advance(ms); }

    bool IsRunning(Handle handle) const { return timers_.count(handle) != 0; }
    // The interval the timer was started with; 0 when it does not run.
    unsigned Interval(Handle handle) const;
    int RunningCount() const { return static_cast<int>(timers_.size()); }
    int RunningWithInterval(unsigned intervalMs) const;

private:
    struct Entry {
        unsigned interval;
        std::uint64_t due;
        TimerSink* sink;
    };

    FakeWindowSystem* posted_;
    std::uint64_t now_ = 0;
    Handle lastHandle_ = 0;
    bool advancing_ = false;
    // Keyed by handle, which grows with every start: map order is start order.
    std::map<Handle, Entry> timers_;
};

}  // namespace tav::fake
