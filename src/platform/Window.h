#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/ChildControl.h"

namespace tav {

// Mouse button codes as the windows' handlers receive them.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// What the notification-area icon reports, by the system's numbers: the mouse's own messages
// (WM_LBUTTONUP, WM_RBUTTONUP, ...) and, once the shell reports selections (Tray::ReportSelections),
// what a click or a key meant: a selection by the mouse (NIN_SELECT) or by Enter or Space
// (NIN_KEYSELECT), and a request for the icon's menu (WM_CONTEXTMENU).
enum TrayNotification : unsigned {
    TrayLeftUp = 0x202,
    TrayRightUp = 0x205,
    TrayContextMenu = 0x7B,
    TraySelect = 0x400,
    TrayKeySelect = 0x401,
};

// A key combination that reaches its window whichever program has the keyboard (the values of MOD_*).
enum HotKeyModifier : unsigned { HotKeyAlt = 1, HotKeyCtrl = 2, HotKeyShift = 4, HotKeyWin = 8 };
struct HotKey {
    unsigned modifiers = 0;
    int key = 0;  // a virtual-key code
    friend bool operator==(const HotKey&, const HotKey&) = default;
};

// What a native window reports to the portable window that owns it.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnPaint(Canvas& canvas) = 0;
    virtual void OnMouseDown(int button, int shift, PointPx client) = 0;
    virtual void OnMouseMove(int buttons, int shift, PointPx client) = 0;
    virtual void OnMouseUp(int button, int shift, PointPx client) = 0;
    virtual void OnKeyDown(int keyCode, int shift) = 0;
    // Tab or Escape went down in the window or in one of its system controls, before the control
    // sees it, as a dialog's keys do; true takes it from the control (which then gets neither the key
    // nor its character). An open drop-down list keeps these keys for itself.
    virtual bool OnDialogKey(int keyCode, int shift) { (void)keyCode, (void)shift; return false; }
    // F10, or a key pressed with Alt and without Ctrl, went down in the window: the system's keys (its
    // menus, Alt+F4), which arrive apart from the others and keep the system's handling unless the
    // window takes them (true).
    virtual bool OnSystemKeyDown(int keyCode, int shift) { (void)keyCode, (void)shift; return false; }
    // The window no longer gets the mouse although a button was held (another window took it).
    virtual void OnCaptureLost() {}
    // The notification-area icon of this window reported a TrayNotification (or another message).
    virtual void OnTrayMessage(unsigned message) { (void)message; }
    // The notification area was created again (Explorer restarted): icons must be added again.
    virtual void OnTrayRecreated() {}
    // A second start of the program asks the running one for its window.
    virtual void OnOpenRequest() {}
    // The hot key registered with this id was pressed.
    virtual void OnHotKey(int id) { (void)id; }
    // The user's session was locked (the lock screen, or another user's session, is in front) or
    // unlocked again; only for a window that watches the session.
    virtual void OnSessionLockChanged(bool locked) { (void)locked; }
    // The monitors, their resolution or their work areas changed.
    virtual void OnDisplayChanged() {}
    // A setting of the whole system changed (WM_SETTINGCHANGE): what the program keeps of them is read again.
    virtual void OnSystemSettingChanged() {}
    // The system's time was set or the computer woke from sleep: the local time jumped.
    virtual void OnClockChanged() {}
    // High contrast went on or off, or the system's colours changed.
    virtual void OnSystemColoursChanged() {}
    // The window now stands at another DPI (WM_DPICHANGED): moved to another monitor or the user
    // changed the display scale. `suggested` is where the system would put it, in screen pixels. It comes
    // also while the window is hidden and during the window's own moves.
    virtual void OnDpiChanged(int dpi, RectPx suggested) { (void)dpi, (void)suggested; }
    // The size in pixels the window takes at `dpi` (WM_GETDPISCALEDSIZE, just before a WM_DPICHANGED),
    // from which the system works out its suggestion; nothing lets the system scale the present size.
    virtual std::optional<SizePx> OnScaledSize(int dpi) { (void)dpi; return std::nullopt; }
    // A UI Automation client asks for the window, as each one does when it first meets the window. The
    // window describes its drawn elements (SetAccessibleTree) before the client gets an answer, and from
    // then on keeps them current; until the first ask it need not describe them at all.
    virtual void OnAccessibleClient() {}
    // A UI Automation client asks to invoke drawn element `id`, or to give it the keyboard focus. Both
    // arrive on the window's thread, after the client's call has returned.
    virtual void OnAccessibleInvoke(int id) { (void)id; }
    virtual void OnAccessibleFocus(int id) { (void)id; }
};

struct WindowSpec {
    std::string title;
    RectPx bounds;          // screen pixels
    Color backColor = 0;
    bool topMost = false;
    // Takes requests from a second start of the program (the bar and the start-up screen do).
    bool receivesOpenRequests = false;
};

struct ToolTip {
    RectPx area;            // client pixels
    std::string text;
    friend bool operator==(const ToolTip&, const ToolTip&) = default;
};

// A borderless window that is not shown in the taskbar.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual void SetBounds(RectPx screen) = 0;
    // The DPI the window is laid out at: its text is drawn with fonts at that DPI, and its pictures
    // are chosen for it.
    virtual void SetDpi(int dpi) = 0;
    // Shows or hides the window without taking the keyboard from the window that has it.
    virtual void SetVisible(bool visible) = 0;
    // Brings the window to the foreground, so that it gets the keyboard; false when the system left the
    // foreground with another program, as it does unless this one handles the user's latest input (a hot
    // key's message, a click on its window).
    virtual bool Activate() = 0;
    virtual void SetTopMost() = 0;
    // Makes the window layered (WS_EX_LAYERED) and sets its alpha, 0-255.
    virtual void SetLayeredAlpha(int alpha) = 0;
    virtual void Invalidate() = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // The tips of the window's drawn controls. The first list that is not empty makes the window's tip
    // control, which loads the system's library for it.
    virtual void SetToolTips(const std::vector<ToolTip>& tips) = 0;
    // Makes `keys` report to this window (WindowEvents::OnHotKey with `id`) whichever window has the
    // keyboard, once a press however long it is held; false when another program holds them. The
    // window gives them back when it is destroyed.
    [[nodiscard]] virtual bool RegisterHotKey(int id, HotKey keys) = 0;
    // Makes the locking and unlocking of the session report to this window
    // (WindowEvents::OnSessionLockChanged); false when the system did not take the request, as while its
    // session service is still starting at sign-in. The window gives it back when it is destroyed.
    [[nodiscard]] virtual bool WatchSessionLock() = 0;
    // The drawn elements UI Automation's clients find in the window from now on.
    virtual void SetAccessibleTree(AccessibleTree tree) = 0;
    // Tells the clients listening that element `id` of the tree took the focus or was invoked.
    virtual void RaiseAccessibleEvent(AccessibleEvent event, int id) = 0;
    // A system control inside the window; it is destroyed before the window.
    virtual std::unique_ptr<NativeChild> CreateChild(const ChildSpec& request, ChildEvents& events) = 0;
    // The window's system controls moved, shown or hidden from Begin to End land together at End, with
    // the window painted around them then. Pairs nest; the outermost End makes the moves.
    virtual void BeginChildMoves() = 0;
    virtual void EndChildMoves() = 0;
    // While on, the window's system controls stand hidden and the window paints a picture of each
    // where it stands now, taken once (again only after a change of its content), so that moving them
    // costs no more than the window's own painting; a control given the keyboard focus meanwhile takes
    // it only when it shows, and none takes the mouse. Off, they show together in place, in one move
    // (with the moves of a batch open then, at its End), the window painted around them.
    virtual void DrawChildren(bool drawn) = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual std::unique_ptr<NativeWindow> Create(const WindowSpec& request, WindowEvents& events) = 0;
    // Runs `task` after the handler that is running now has returned (used to destroy a window
    // from inside one of its own handlers).
    virtual void Post(std::function<void()> task) = 0;
};

}  // namespace tav
