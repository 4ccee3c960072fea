#include "bar/FullScreen.h"

namespace tav {

namespace {

// Overlays report Busy on an empty desktop, so it says nothing of the foreground.
bool ShellSaysFullScreen(NotificationState state) {
    return state == NotificationState::D3dFullScreen || state == NotificationState::PresentationMode;
}

// The desktop behind the icons is a window like any other to the system.
bool IsShellDesktop(const ForegroundWindow& window) {
    return window.desktop || window.className == "Progman" || window.className == "WorkerW";
}

bool Covers(RectPx outer, RectPx inner) {
    return outer.left <= inner.left && outer.top <= inner.top &&
           outer.left + outer.width >= inner.left + inner.width && outer.top + outer.height >= inner.top + inner.height;
}

// A maximised window's frame reaches past the monitor's edges, yet it is an ordinary window.
bool TakesOverMonitor(const ForegroundWindow& window, RectPx monitor, std::uint32_t ownProcess) {
    return window.visible && !window.minimised && !IsShellDesktop(window) && window.processId != ownProcess &&
           !window.toolWindow && !(window.captioned && window.maximised) && Covers(window.bounds, monitor);
}

}  // namespace

bool FullScreenProgramOn(Desktop& desktop, std::uint32_t ownProcess, RectPx monitor) {
    const NotificationState state = desktop.UserNotificationState();
    // The lock screen and a screen saver cover every monitor.
    if (state == NotificationState::NotPresent) return true;
    const std::optional<ForegroundWindow> foreground = desktop.Foreground();
    if (!foreground) return false;
    // The shell answers for the whole system: a game on one monitor leaves the others' edges to the bar.
    if (ShellSaysFullScreen(state) && foreground->monitor == monitor) return true;
    return TakesOverMonitor(*foreground, monitor, ownProcess);
}

}  // namespace tav
