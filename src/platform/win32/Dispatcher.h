#pragma once
#include <windows.h>

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Timers.h"
#include "platform/win32/Guarded.h"
#include "platform/win32/Handles.h"

namespace tav {

// Runs the program's handlers on the user-interface thread: window events, timers and posted
// tasks, one at a time. A handler that opens a dialog runs a nested message loop; while it
// runs, timer ticks are dropped (the timer ticks again later) and posted tasks wait, so no
// timer handler or task starts inside another handler. Window messages still arrive, so the
// windows keep painting.
//
// Timers and tasks go through a hidden message-only window. Timers are its window timers with
// ids of their own, never reused, so a tick already queued for a stopped timer runs nothing.
class Dispatcher final : public Timers {
public:
    explicit Dispatcher(HINSTANCE instance);
    ~Dispatcher() override;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    Handle Start(unsigned intervalMs, TimerSink& sink) override;
    void Stop(Handle handle) override;

    // Runs `task` from the message loop after the handler running now has returned; tasks run
    // in the order they were posted.
    void Post(std::function<void()> task);

    template <typename Handler>
    void RunHandler(Handler&& handler) noexcept {
        ++depth_;
        RunGuarded(handler);
        --depth_;
        if (depth_ == 0) RequestTaskRun();
    }

    // The window, for calls that need some window of the process (the clipboard).
    HWND Window() const noexcept { return window_.get(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void RunTimer(UINT_PTR id);
    void RunPostedTasks();
    void RequestTaskRun() noexcept;

    WindowHandle window_;
    std::unordered_map<UINT_PTR, TimerSink*> timers_;
    UINT_PTR lastTimerId_ = 0;
    std::vector<std::function<void()>> tasks_;
    bool runMessagePending_ = false;
    int depth_ = 0;
};

}  // namespace tav
