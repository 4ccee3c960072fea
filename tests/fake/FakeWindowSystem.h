#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fake/FakeChild.h"
#include "fake/RecordingCanvas.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace tav::fake {

class FakeWindowSystem;

// Tab and Escape: the keys the message loop offers a window before its controls.
inline bool IsDialogKey(int keyCode) { return keyCode == VkTab || keyCode == VkEscape; }

// The keys Windows sends a window as system keys (WM_SYSKEYDOWN): F10, and any key pressed with Alt
// unless Ctrl is held too.
inline bool IsSystemKey(int keyCode, int shift) {
    return keyCode == VkF10 || ((shift & AltKey) != 0 && (shift & CtrlKey) == 0);
}

// A native window that records what the program set on it and lets the test send it the
// messages a user or the system would. Every message method runs the posted tasks after its
// handler has returned, as the message loop would; the window may be gone afterwards.
class FakeWindow final : public NativeWindow {
public:
    FakeWindow(FakeWindowSystem& system, unsigned handle, const WindowSpec& request, WindowEvents& events);
    ~FakeWindow() override;
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    // NativeWindow
    void SetBounds(RectPx screen) override;
    void SetDpi(int dpi) override { dpi_ = dpi; }
    void SetVisible(bool visible) override;
    // The window takes the keyboard from its controls and, as the window system's foregroundRule lets
    // it, the foreground.
    bool Activate() override;
    void SetTopMost() override { ++topMostCount_; }
    // Values outside 0..255 are ignored altogether, as the program's own SetWindowOpacity does.
    void SetLayeredAlpha(int alpha) override;
    void Invalidate() override { ++invalidateCount_; }
    void CaptureMouse() override { captured_ = true; }
    void ReleaseMouse() override { captured_ = false; }
    void SetToolTips(const std::vector<ToolTip>& tips) override { toolTips_ = tips; }
    bool RegisterHotKey(int id, HotKey keys) override;
    // Fails while the window system's sessionServiceStarting is set.
    bool WatchSessionLock() override;
    void SetAccessibleTree(AccessibleTree tree) override {
        accessibleTree_ = std::move(tree);
        ++accessibleTreeSets_;
    }
    void RaiseAccessibleEvent(AccessibleEvent event, int id) override { accessibleEvents_.push_back({event, id}); }
    std::unique_ptr<NativeChild> CreateChild(const ChildSpec& request, ChildEvents& events) override;
    void BeginChildMoves() override { ++childMoves_.open; }
    void EndChildMoves() override {
        if (childMoves_.open > 0 && --childMoves_.open == 0) ++childMoves_.batches;
    }
    void DrawChildren(bool drawn) override;

    // Stands for the HWND: unique among all windows of the system, also destroyed ones.
    unsigned Handle() const { return handle_; }
    // What the program asked for.
    const WindowSpec& Request() const { return request_; }
    const std::string& Title() const { return request_.title; }
    RectPx Bounds() const { return bounds_; }
    // The DPI the window was last told it is laid out at; 0 before any.
    int Dpi() const { return dpi_; }
    // Every SetBounds, in order (the creation bounds are not among them).
    const std::vector<RectPx>& BoundsHistory() const { return boundsHistory_; }
    bool Visible() const { return visible_; }
    int TopMostCount() const { return topMostCount_; }
    int ActivateCount() const { return activations_; }
    // The window hears when the session is locked and unlocked.
    bool WatchesSessionLock() const { return watchesSession_; }
    bool Layered() const { return layered_; }
    int Alpha() const { return alpha_; }
    // Every accepted alpha, in order.
    const std::vector<int>& AlphaHistory() const { return alphaHistory_; }
    int InvalidateCount() const { return invalidateCount_; }
    bool Captured() const { return captured_; }
    const std::vector<ToolTip>& ToolTips() const { return toolTips_; }
    // The drawn elements UI Automation would see, as last set; none before a client has asked.
    const AccessibleTree& Accessible() const { return accessibleTree_; }
    // How many times the program has set them.
    int AccessibleTreeSets() const { return accessibleTreeSets_; }
    struct RaisedEvent {
        AccessibleEvent event;
        int id;
        friend bool operator==(const RaisedEvent&, const RaisedEvent&) = default;
    };
    // Every UI Automation event raised, in order.
    const std::vector<RaisedEvent>& AccessibleEvents() const { return accessibleEvents_; }
    WindowEvents& Events() const { return events_; }
    // The system keys the window did not take, in order: the system's own handling ran for each.
    const std::vector<int>& SystemKeysLeft() const { return systemKeysLeft_; }
    const ChildMoveLog& ChildMoves() const { return childMoves_; }
    // The live system controls in the order they were made.
    const std::vector<FakeChild*>& Children() const { return children_; }

    // Messages. Keys go down in the window itself (Key) or in a control (FakeChild::PressKey); Tab and
    // Escape go to the window's OnDialogKey first, as the message loop offers them, and system keys
    // (IsSystemKey) to its OnSystemKeyDown alone. Points are client pixels; `shift` is the handlers' shift state.
    void MouseDown(int button, PointPx client, int shift = 0);
    void MouseMove(int buttons, PointPx client, int shift = 0);
    void MouseUp(int button, PointPx client, int shift = 0);
    // Down then up at the same point; the up is not sent when the down's tasks destroyed the window.
    void Click(int button, PointPx client, int shift = 0);
    void Key(int keyCode, int shift = 0);
    // Another window took the mouse: the capture ends and the window is told.
    void LoseCapture();
    void TrayMessage(unsigned message);
    // The messages of one gesture on the window's notification icon, in order (FakeTray::Act); those
    // after one whose tasks destroyed the window are not sent.
    void TrayMessages(const std::vector<unsigned>& messages);
    void TrayRecreated();
    void OpenRequest();
    // The hot key registered with `id` reports a press (see also FakeWindowSystem::PressHotKey).
    void HotKeyPressed(int id);
    // The session was locked or unlocked (see also FakeWindowSystem::LockSession).
    void SessionLockChange(bool locked);
    // A UI Automation client asks for the window (WM_GETOBJECT), as a screen reader does when it first
    // meets it; Accessible() then holds what the client finds.
    void AccessibleClientAsks();
    // A UI Automation client invokes drawn element `id`, or gives it the focus; it has asked for the
    // window first.
    void AccessibleInvoke(int id);
    void AccessibleFocus(int id);
    // The system reports a change of the monitors (WM_DISPLAYCHANGE, or the work area's WM_SETTINGCHANGE).
    void DisplayChange();
    // A setting of the whole system changed (WM_SETTINGCHANGE).
    void SettingChange();
    // The system's time was set (WM_TIMECHANGE) or the computer resumed from sleep (WM_POWERBROADCAST).
    void ClockChange();
    // High contrast went on or off, or a system colour changed (WM_SYSCOLORCHANGE, or the high-contrast
    // WM_SETTINGCHANGE); see also FakeWindowSystem::ChangeSystemColours.
    void SystemColoursChange();
    // WM_DPICHANGED: the window stands at `dpi` now, and the system suggests `suggested` for it.
    void DpiChanged(int dpi, RectPx suggested);
    // WM_GETDPISCALEDSIZE: the size the window answers for `dpi`; nothing lets the system scale it.
    std::optional<SizePx> ScaledSize(int dpi);
    // Runs inside every SetBounds and inside the SetVisible that shows the window, as the system's own
    // messages do: WM_DPICHANGED comes during the move that takes a window onto a monitor of another scale.
    std::function<void()> whilePlacing;
    // Paints the window on a fresh recording canvas and returns the record.
    RecordingCanvas Paint();

private:
    friend class FakeWindowSystem;
    // Sends one message and then runs the posted tasks, which may destroy this window.
    void Deliver(const std::function<void(WindowEvents&)>& message);
    // The same for the user's input to the program, which lets it take the foreground meanwhile.
    void DeliverInput(const std::function<void(WindowEvents&)>& message);

    FakeWindowSystem* system_;  // nullptr once the system is gone
    unsigned handle_;
    // False once the window is destroyed; a new window may take the same address.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    WindowSpec request_;
    WindowEvents& events_;
    RectPx bounds_;
    std::vector<RectPx> boundsHistory_;
    int dpi_ = 0;
    bool visible_ = false;
    int activations_ = 0;
    bool watchesSession_ = false;
    int topMostCount_ = 0;
    bool layered_ = false;
    int alpha_ = 255;
    std::vector<int> alphaHistory_;
    int invalidateCount_ = 0;
    bool captured_ = false;
    std::vector<ToolTip> toolTips_;
    AccessibleTree accessibleTree_;
    int accessibleTreeSets_ = 0;
    std::vector<RaisedEvent> accessibleEvents_;
    std::vector<int> systemKeysLeft_;
    ChildMoveLog childMoves_;
    std::vector<FakeChild*> children_;
};

class FakeWindowSystem final : public WindowSystem {
public:
    FakeWindowSystem() = default;
    ~FakeWindowSystem() override;
    FakeWindowSystem(const FakeWindowSystem&) = delete;
    FakeWindowSystem& operator=(const FakeWindowSystem&) = delete;

    std::unique_ptr<NativeWindow> Create(const WindowSpec& request, WindowEvents& events) override;
    void Post(std::function<void()> task) override { posted_.push_back(std::move(task)); }

    // Runs the posted tasks, and those they post, until none is left.
    void RunPosted();
    // Another window (a message box) takes the keyboard: the control that has it loses it.
    void TakeFocusFromControls();

    // When a window's Activate takes the foreground: always, as most tests need; only while the program
    // handles the user's input (a hot key's message, a click or a key in one of its windows, a click on its
    // notification icon), as Windows lets the process that got the last input take it; or never, as
    // while another program keeps it (one in a menu, or holding the mouse).
    enum class ForegroundRule { Always, WhileHandlingInput, Never };
    ForegroundRule foregroundRule = ForegroundRule::Always;
    // The window of the program that has the foreground; nullptr for another program's.
    FakeWindow* Foreground() const { return foreground_; }
    // Another program takes the foreground.
    void ForegroundElsewhere() { foreground_ = nullptr; }
    // The user locks the session, or unlocks it: every window that watches the session hears of it.
    void LockSession(bool locked);
    // While set, no window can watch the session, as before the system's session service has started
    // at sign-in.
    bool sessionServiceStarting = false;
    // High contrast went on or off, or a system colour changed: every window hears of it, as every
    // top-level window does. Set FakeDesktop::highContrast first.
    void ChangeSystemColours();
    int PostedCount() const { return static_cast<int>(posted_.size()); }

    // The live windows in the order they were made; a window leaves when it is destroyed.
    const std::vector<FakeWindow*>& Windows() const { return windows_; }
    // The most recently made live window with that title, or nullptr.
    FakeWindow* FindByTitle(std::string_view title) const;
    int CreatedCount() const { return static_cast<int>(lastHandle_); }

    // Hot keys are the session's: as with RegisterHotKey, keys that a window or another program holds
    // cannot be registered again, and a window's keys are free again once it is destroyed.
    struct HotKeyCall {
        unsigned windowHandle;
        int id;
        HotKey keys;
        bool succeeded;
    };
    std::vector<HotKeyCall> hotKeyCalls;
    // Another program holds these keys from now on.
    void HoldHotKeyElsewhere(HotKey keys);
    // The user presses the keys: the window holding them hears of it. False when no window of the
    // program holds them.
    bool PressHotKey(HotKey keys);

private:
    friend class FakeWindow;
    struct HeldHotKey {
        HotKey keys;
        FakeWindow* window;  // nullptr: another program's
        int id;
    };
    std::vector<HeldHotKey> hotKeys_;

    std::deque<std::function<void()>> posted_;
    bool runningPosted_ = false;
    int handlingInput_ = 0;  // the input messages being handled
    FakeWindow* foreground_ = nullptr;
    std::vector<FakeWindow*> windows_;
    unsigned lastHandle_ = 0;
};

}  // namespace tav::fake
