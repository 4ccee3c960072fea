#include "platform/win32/Win32Services.h"

#include <shellapi.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

constinit SystemCall<decltype(&::SHQueryUserNotificationState)> userNotificationState{
    L"shell32.dll", "SHQueryUserNotificationState", FunctionMissing};

RectPx ToRectPx(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

std::string ClassName(HWND window) {
    // Class names are at most 256 characters long.
    wchar_t name[257] = {};
    const int length = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return length > 0 ? Narrow(std::wstring_view(name, static_cast<size_t>(length))) : std::string();
}

// GetDpiForMonitor is in shcore.dll from Windows 8.1 on; before it every monitor has the system's DPI.
int DpiOf(HMONITOR monitor) {
    static const auto getDpi =
        SystemFunction<HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*)>(L"shcore.dll", "GetDpiForMonitor");
    constexpr int EffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
    UINT x = 0, y = 0;
    if (getDpi && SUCCEEDED(getDpi(monitor, EffectiveDpi, &x, &y)) && x > 0) return static_cast<int>(x);
    return SystemDpi();
}

std::optional<Monitor> Describe(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !::GetMonitorInfoW(monitor, &info)) return std::nullopt;
    return Monitor{ToRectPx(info.rcMonitor), ToRectPx(info.rcWork), DpiOf(monitor),
                   (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    if (const std::optional<Monitor> described = Describe(monitor)) {
        reinterpret_cast<std::vector<Monitor>*>(list)->push_back(*described);
    }
    return TRUE;
}

}  // namespace

NotificationState Win32Desktop::UserNotificationState() {
    QUERY_USER_NOTIFICATION_STATE state{};
    if (FAILED(userNotificationState(&state))) return NotificationState::Other;
    switch (state) {
        case QUNS_BUSY: return NotificationState::Busy;
        case QUNS_RUNNING_D3D_FULL_SCREEN: return NotificationState::D3dFullScreen;
        case QUNS_PRESENTATION_MODE: return NotificationState::PresentationMode;
        case QUNS_NOT_PRESENT: return NotificationState::NotPresent;
        default: return NotificationState::Other;
    }
}

std::optional<ForegroundWindow> Win32Desktop::Foreground() {
    const HWND foreground = ::GetForegroundWindow();
    if (foreground == nullptr) return std::nullopt;
    // The desktop window has no root above it.
    HWND root = ::GetAncestor(foreground, GA_ROOT);
    if (root == nullptr) root = foreground;

    ForegroundWindow window;
    RECT bounds{};
    if (::GetWindowRect(root, &bounds)) window.bounds = ToRectPx(bounds);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (::GetMonitorInfoW(::MonitorFromWindow(root, MONITOR_DEFAULTTONEAREST), &monitor)) {
        window.monitor = ToRectPx(monitor.rcMonitor);
    }
    window.className = ClassName(root);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(root, &processId);
    window.processId = processId;
    const LONG_PTR style = ::GetWindowLongPtrW(root, GWL_STYLE);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(root, GWL_EXSTYLE);
    window.visible = ::IsWindowVisible(root) != FALSE;
    window.minimised = ::IsIconic(root) != FALSE;
    window.maximised = ::IsZoomed(root) != FALSE;
    // WS_CAPTION is two bits, the border and the dialog frame; a title bar needs both.
    window.captioned = (style & WS_CAPTION) == WS_CAPTION;
    window.toolWindow = (exStyle & WS_EX_TOOLWINDOW) != 0;
    window.desktop = root == ::GetDesktopWindow() || root == ::GetShellWindow();
    return window;
}

std::vector<Monitor> Win32Desktop::Monitors() {
    std::vector<Monitor> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) {
        // The enumeration failed: the primary screen as the system metrics give it.
        const RectPx screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        RECT work{};
        const bool haveWork = ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) != FALSE;
        monitors.push_back({screen, haveWork ? ToRectPx(work) : screen, DpiOf(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY)), true});
    }
    for (Monitor& monitor : monitors) AsScaled(monitor);
    return monitors;
}

std::optional<Monitor> Win32Desktop::MonitorOf(RectPx rect) {
    const RECT r{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
    std::optional<Monitor> monitor = Describe(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST));
    if (monitor) AsScaled(*monitor);
    return monitor;
}

// A monitor's own DPI would be wrong for a process the system scales at the system DPI.
void Win32Desktop::AsScaled(Monitor& monitor) const {
    if (!PerMonitorAware(awareness_)) monitor.dpi = SystemDpi();
}

// A failed query leaves the answer as it was before the setting existed.
bool Win32Desktop::ShowsAnimations() {
    BOOL animations = TRUE;
    (void)::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0);
    return animations != FALSE;
}

}  // namespace tav
