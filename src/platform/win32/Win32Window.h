#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/win32/AccessibleHost.h"
#include "platform/win32/BackBuffer.h"
#include "platform/win32/ChildMoves.h"
#include "platform/win32/Dispatcher.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Pictures.h"

namespace tav {

// The callback message of the notification-area icon; lParam's low word is the mouse message.
inline constexpr UINT TrayCallbackMessage = WM_APP + 1;

// The class of the windows that take open requests from a second start of the program: the bar,
// and the start-up screen while it shows.
inline constexpr wchar_t OpenRequestWindowClass[] = L"Tavolin.Front";

// Registered messages, the same in every process of the session.
UINT OpenRequestMessage();     // "Tavolin.OpenRequest": a second start asks for the running window
// What a window that took an open request answers; a window of any other kind answers 0.
inline constexpr LRESULT OpenRequestTaken = 0x5441564F;
UINT TaskbarCreatedMessage();  // "TaskbarCreated": Explorer made a new notification area

// What the windows of the process share.
struct WindowServices {
    HINSTANCE instance;
    Dispatcher& dispatcher;
    FontCache& fonts;
    Pictures& pictures;
};

// A borderless pop-up window outside the taskbar that forwards its messages to WindowEvents.
// It never activates itself when shown or moved. Its background is painted by the events'
// OnPaint only, through a back buffer, so it never flickers. While hidden it is neither moved,
// restacked nor painted: it is placed once, when it shows, and painted whole then. Its tip control
// is made when it is first given tips.
class Win32Window final : public NativeWindow {
public:
    Win32Window(WindowServices services, const WindowSpec& request, WindowEvents& events);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    HWND Handle() const noexcept { return window_; }

    void SetBounds(RectPx screen) override;
    void SetDpi(int dpi) override;
    void SetVisible(bool visible) override;
    bool Activate() override;
    void SetTopMost() override;
    void SetLayeredAlpha(int alpha) override;
    void Invalidate() override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void SetToolTips(const std::vector<ToolTip>& tips) override;
    void BeginChildMoves() override { childMoves_.Begin(); }
    void EndChildMoves() override { childMoves_.End(window_); }
    void DrawChildren(bool drawn) override { childMoves_.Draw(drawn, window_); }
    bool RegisterHotKey(int id, HotKey keys) override;
    bool WatchSessionLock() override;
    void SetAccessibleTree(AccessibleTree tree) override { accessible_->SetTree(std::move(tree)); }
    void RaiseAccessibleEvent(AccessibleEvent event, int id) override { accessible_->Raise(event, id); }
    std::unique_ptr<NativeChild> CreateChild(const ChildSpec& request, ChildEvents& events) override;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // Offers a Tab or Escape key-down from the message loop to the window of this program it went to,
    // before it is translated and dispatched; true when the window took it.
    static bool TakeDialogKey(const MSG& message) noexcept;

private:
    // True when the message was handled and `result` is its answer.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Paint();
    void FollowPointer(UINT message, WPARAM wParam, LPARAM lParam);
    void AddToolTips();
    void RemoveToolTips();

    WindowServices services_;
    WindowEvents& events_;
    Color backColor_;
    int dpi_ = DefaultDpi;
    bool receivesOpenRequests_;
    HWND window_ = nullptr;  // known from WM_NCCREATE on, before CreateWindowExW returns
    WindowHandle owned_;
    bool holdsCapture_ = false;
    // The last WM_SYSKEYDOWN went to the events, which took it.
    bool systemKeyTaken_ = false;
    bool topMostPending_ = false;
    bool visible_ = false;
    // Where the window goes when it shows, if it was moved while hidden.
    std::optional<RectPx> pendingBounds_;
    ChildMoves childMoves_;
    WindowHandle toolTipWindow_;
    std::vector<ToolTip> toolTips_;
    UINT lastChildId_ = 0;
    std::vector<int> hotKeys_;  // the ids registered on the window
    bool watchesSession_ = false;
    std::shared_ptr<AccessibleHost> accessible_;
    BackBuffer backBuffer_;
};

// The handle of a window of this process (all of them are Win32Windows); null for none.
HWND HandleOf(const NativeWindow* window);

// Registers the window classes and makes the windows.
class Win32WindowSystem final : public WindowSystem {
public:
    explicit Win32WindowSystem(WindowServices services);
    Win32WindowSystem(const Win32WindowSystem&) = delete;
    Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

    std::unique_ptr<NativeWindow> Create(const WindowSpec& request, WindowEvents& events) override;
    void Post(std::function<void()> task) override;

private:
    WindowServices services_;
};

}  // namespace tav
