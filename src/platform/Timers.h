#pragma once
#include <cstdint>

namespace tav {

class TimerSink {
public:
    virtual ~TimerSink() = default;
    virtual void OnTimer() = 0;
};

// Periodic timers on the user-interface thread. Start always starts a fresh countdown; the rule
// that re-setting an interval or re-enabling a running timer does not restart it lives in ui/Timer.
class Timers {
public:
    using Handle = std::uintptr_t;
    virtual ~Timers() = default;
    virtual Handle Start(unsigned intervalMs, TimerSink& sink) = 0;
    virtual void Stop(Handle handle) = 0;
};

}  // namespace tav
