#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tav {

// What the shell says the user is doing (SHQueryUserNotificationState), as far as it matters here;
// everything else, and a failed query, is Other. NotPresent: the session is locked, a screen saver runs
// or another user's session is in front.
enum class NotificationState { Other, Busy, D3dFullScreen, PresentationMode, NotPresent };

// The top-level window that has the foreground (the root of the one the system names), as the system
// describes it.
struct ForegroundWindow {
    RectPx bounds;   // the whole window, frame included, in screen pixels
    RectPx monitor;  // the whole of the monitor the system counts the window on (MonitorFromWindow)
    std::string className;
    std::uint32_t processId = 0;
    bool visible = false;
    bool minimised = false;
    bool maximised = false;
    bool captioned = false;    // has a title bar (WS_CAPTION)
    bool toolWindow = false;   // WS_EX_TOOLWINDOW
    bool desktop = false;      // the desktop window itself or the shell's desktop window
};

// One display monitor as the system describes it, in screen pixels.
struct Monitor {
    RectPx bounds;
    RectPx workArea;  // the bounds less the taskbar and other docked bars
    int dpi = DefaultDpi;
    bool primary = false;
    friend bool operator==(const Monitor&, const Monitor&) = default;
};

// The screen as other programs use it. Every call asks the system then.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual NotificationState UserNotificationState() = 0;
    // Nothing when no window has the foreground.
    virtual std::optional<ForegroundWindow> Foreground() = 0;
    // Every monitor of the desktop, the primary one among them; never none.
    virtual std::vector<Monitor> Monitors() = 0;
    // The monitor the system puts a window of that rectangle on (MonitorFromRect): the one that holds the
    // largest part of it, else the nearest one; nothing when the system cannot describe it.
    virtual std::optional<Monitor> MonitorOf(RectPx rect) = 0;
    // Whether the user lets windows animate ("Show animations in Windows", SPI_GETCLIENTAREAANIMATION);
    // true where the system cannot say, as before Windows 7 had the setting.
    virtual bool ShowsAnimations() = 0;
};

}  // namespace tav
