#include "platform/win32/Win32Window.h"

#include <windowsx.h>
#include <wtsapi32.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/win32/GuiObjects.h"
#include "platform/win32/Win32Canvas.h"
#include "platform/win32/ToolTipWindow.h"
#include "platform/win32/Win32Child.h"
#include "platform/win32/ShiftState.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/UiaCore.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

constexpr wchar_t PlainWindowClass[] = L"Tavolin.Window";

// WM_GETDPISCALEDSIZE, sent from Windows 10 version 1703 on; the headers name it only for that version.
constexpr UINT GetDpiScaledSizeMessage = 0x02E4;

constexpr const wchar_t* Wtsapi32 = L"wtsapi32.dll";
constinit SystemCall<decltype(&::WTSRegisterSessionNotification)> registerSessionNotification{
    Wtsapi32, "WTSRegisterSessionNotification", FALSE};
constinit SystemCall<decltype(&::WTSUnRegisterSessionNotification)> unregisterSessionNotification{
    Wtsapi32, "WTSUnRegisterSessionNotification", FALSE};

PointPx ClientPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

int HeldButtons(WPARAM wParam) {
    return ((wParam & MK_LBUTTON) ? LeftButton : 0) | ((wParam & MK_RBUTTON) ? RightButton : 0) |
           ((wParam & MK_MBUTTON) ? MiddleButton : 0);
}

RECT ToRect(RectPx r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, Pictures& pictures) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Moving the edge changes the layout of the whole window.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &Win32Window::Procedure;
    windowClass.hInstance = instance;
    // Both sizes of the program icon are read once for every class and the notification icon; without
    // a small icon of its own each class would read the resource again to make one.
    windowClass.hIcon = pictures.AppIcon(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    windowClass.hIconSm = pictures.AppIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
}

}  // namespace

UINT OpenRequestMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"Tavolin.OpenRequest");
    return message;
}

UINT TaskbarCreatedMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

Win32Window::Win32Window(WindowServices services, const WindowSpec& request, WindowEvents& events)
    : services_(services),
      events_(events),
      backColor_(request.backColor),
      receivesOpenRequests_(request.receivesOpenRequests) {
    const DWORD exStyle = WS_EX_TOOLWINDOW | (request.topMost ? WS_EX_TOPMOST : 0);
    const RectPx& b = request.bounds;
    // WM_NCCREATE stores the window's handle in window_ before any other message arrives.
    const wchar_t* const windowClass = request.receivesOpenRequests ? OpenRequestWindowClass : PlainWindowClass;
    // The system controls inside paint themselves; the window's own painting leaves them out.
    const HWND created = ::CreateWindowExW(exStyle, windowClass, Widen(request.title).c_str(),
                                           WS_POPUP | WS_CLIPCHILDREN, b.left, b.top, std::max(0, b.width),
                                           std::max(0, b.height), nullptr, nullptr, services_.instance, this);
    if (!created) ThrowLastError("CreateWindowExW");
    owned_.reset(created);
    accessible_ = std::make_shared<AccessibleHost>(window_);
    // An elevated process still hears Explorer's restart and a second start of the program.
    for (const UINT message : {TaskbarCreatedMessage(), OpenRequestMessage()}) {
        if (message) ::ChangeWindowMessageFilterEx(window_, message, MSGFLT_ALLOW, nullptr);
    }
}

Win32Window::~Win32Window() {
    // The events' owner is going away: no message may reach it from here on.
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    for (const int id : hotKeys_) ::UnregisterHotKey(window_, id);
    if (watchesSession_) (void)unregisterSessionNotification(window_);
    // UI Automation's clients let the window's providers go while the window still stands.
    accessible_->Disconnect();
    // The tip control the window owns goes before it.
    toolTipWindow_.reset();
    owned_.reset();
}

void Win32Window::SetBounds(RectPx screen) {
    if (!visible_) {
        pendingBounds_ = screen;
        return;
    }
    ::SetWindowPos(window_, nullptr, screen.left, screen.top, std::max(0, screen.width), std::max(0, screen.height),
                   SWP_NOACTIVATE | SWP_NOZORDER);
}

void Win32Window::SetDpi(int dpi) {
    if (dpi == dpi_ || dpi <= 0) return;
    dpi_ = dpi;
    Invalidate();
}

void Win32Window::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (!visible) {
        ::ShowWindow(window_, SW_HIDE);
        // A hidden window holds no picture: the next paint makes its back buffer again.
        backBuffer_.Release();
        return;
    }
    childMoves_.MakeHeld();
    // One call places, restacks and shows what was asked while the window was hidden.
    UINT flags = SWP_SHOWWINDOW | SWP_NOACTIVATE;
    RectPx bounds{};
    if (pendingBounds_) {
        bounds = *pendingBounds_;
    } else {
        flags |= SWP_NOMOVE | SWP_NOSIZE;
    }
    pendingBounds_.reset();
    const bool restack = topMostPending_ && !holdsCapture_;
    if (restack) {
        topMostPending_ = false;
    } else {
        flags |= SWP_NOZORDER;
    }
    ::SetWindowPos(window_, restack ? HWND_TOPMOST : nullptr, bounds.left, bounds.top, std::max(0, bounds.width),
                   std::max(0, bounds.height), flags);
}

// The system may refuse the foreground and only flash the window's place; what counts is the window in
// front afterwards.
bool Win32Window::Activate() {
    (void)::SetForegroundWindow(window_);
    ::SetFocus(window_);
    return ::GetForegroundWindow() == window_;
}

void Win32Window::SetTopMost() {
    // Restacking can end a mouse capture, which would lose the click of the press that holds it (the
    // bar restacks itself when its background is pressed); it waits for the release. A hidden window
    // is restacked when it shows.
    if (holdsCapture_ || !visible_) {
        topMostPending_ = true;
        return;
    }
    ::SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::SetLayeredAlpha(int alpha) {
    if (alpha < 0 || alpha > 255) return;
    const LONG_PTR style = ::GetWindowLongPtrW(window_, GWL_EXSTYLE);
    // The animations set the alpha every 10 ms; the style changes only the first time.
    if (!(style & WS_EX_LAYERED)) ::SetWindowLongPtrW(window_, GWL_EXSTYLE, style | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

// A hidden window is painted whole when it shows.
void Win32Window::Invalidate() {
    if (visible_) ::InvalidateRect(window_, nullptr, FALSE);
}

void Win32Window::CaptureMouse() {
    holdsCapture_ = true;
    ::SetCapture(window_);
}

void Win32Window::ReleaseMouse() {
    // Cleared first: the release sends WM_CAPTURECHANGED, which is no loss of the mouse.
    holdsCapture_ = false;
    if (::GetCapture() == window_) ::ReleaseCapture();
    if (topMostPending_) {
        topMostPending_ = false;
        SetTopMost();
    }
}

void Win32Window::SetToolTips(const std::vector<ToolTip>& tips) {
    if (tips == toolTips_) return;
    RemoveToolTips();
    toolTips_ = tips;
    if (!toolTipWindow_ && !toolTips_.empty()) toolTipWindow_ = CreateToolTipWindow(window_, services_.instance);
    if (toolTipWindow_) AddToolTips();
}

// The window hands the tip control its mouse messages itself.
void Win32Window::AddToolTips() {
    for (size_t i = 0; i < toolTips_.size(); ++i) {
        std::wstring text = Widen(toolTips_[i].text);
        TTTOOLINFOW tool{};
        // The size every version of the common controls accepts.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = window_;
        tool.uId = i;
        tool.rect = ToRect(toolTips_[i].area);
        tool.hinst = services_.instance;
        tool.lpszText = text.data();
        ::SendMessageW(toolTipWindow_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Win32Window::FollowPointer(UINT message, WPARAM wParam, LPARAM lParam) {
    if (toolTipWindow_) RelayToToolTip(toolTipWindow_.get(), window_, message, wParam, lParam);
}

bool Win32Window::RegisterHotKey(int id, HotKey keys) {
    if (!::RegisterHotKey(window_, id, keys.modifiers | MOD_NOREPEAT, static_cast<UINT>(keys.key))) return false;
    hotKeys_.push_back(id);
    return true;
}

bool Win32Window::WatchSessionLock() {
    if (!watchesSession_) watchesSession_ = registerSessionNotification(window_, NOTIFY_FOR_THIS_SESSION) != FALSE;
    return watchesSession_;
}

std::unique_ptr<NativeChild> Win32Window::CreateChild(const ChildSpec& request, ChildEvents& events) {
    return std::make_unique<Win32Child>(services_.instance, services_.dispatcher, services_.fonts, childMoves_,
                                        window_, ++lastChildId_, request, events);
}

void Win32Window::RemoveToolTips() {
    if (toolTipWindow_) {
        for (size_t i = 0; i < toolTips_.size(); ++i) {
            TTTOOLINFOW tool{};
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            tool.hwnd = window_;
            tool.uId = i;
            ::SendMessageW(toolTipWindow_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    toolTips_.clear();
}

void Win32Window::Paint() {
    const PaintDc painting = BeginPainting(window_);
    const PAINTSTRUCT& paint = painting.get().paint;
    const RECT area = paint.rcPaint;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (!paint.hdc || width <= 0 || height <= 0) return;
    // The area to repaint is drawn at the back buffer's top left corner; its origin is moved so that
    // the events paint in client coordinates.
    const HDC buffer = backBuffer_.Prepare(paint.hdc, width, height);
    if (!buffer) return;
    const SavedDcState state = SaveDcState(buffer);
    ::SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
    {
        Win32Canvas canvas(buffer, dpi_, services_.fonts, services_.pictures);
        canvas.FillRect({area.left, area.top, width, height}, backColor_);
        events_.OnPaint(canvas);
    }
    // Above everything the window paints, as the controls themselves would stand.
    childMoves_.PaintPictures(buffer);
    ::BitBlt(paint.hdc, area.left, area.top, width, height, buffer, area.left, area.top, SRCCOPY);
}

bool Win32Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (IsToolTipMouseMessage(message)) FollowPointer(message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND: result = 1; return true;
        case WM_PAINT: Paint(); return true;
        case WM_LBUTTONDOWN: events_.OnMouseDown(LeftButton, MouseShift(wParam), ClientPoint(lParam)); return true;
        case WM_RBUTTONDOWN: events_.OnMouseDown(RightButton, MouseShift(wParam), ClientPoint(lParam)); return true;
        case WM_MBUTTONDOWN: events_.OnMouseDown(MiddleButton, MouseShift(wParam), ClientPoint(lParam)); return true;
        case WM_LBUTTONUP: events_.OnMouseUp(LeftButton, MouseShift(wParam), ClientPoint(lParam)); return true;
        case WM_RBUTTONUP: events_.OnMouseUp(RightButton, MouseShift(wParam), ClientPoint(lParam)); return true;
        case WM_MBUTTONUP: events_.OnMouseUp(MiddleButton, MouseShift(wParam), ClientPoint(lParam)); return true;
        case WM_MOUSEMOVE: {
            const bool hadToolTips = static_cast<bool>(toolTipWindow_);
            events_.OnMouseMove(HeldButtons(wParam), MouseShift(wParam), ClientPoint(lParam));
            // The move that brought the tips (it came over one) starts the tip's delay as well.
            if (!hadToolTips) FollowPointer(message, wParam, lParam);
            return true;
        }
        case WM_KEYDOWN: events_.OnKeyDown(static_cast<int>(wParam), KeyboardShift()); return true;
        // F10 and the keys pressed with Alt. One the window takes makes no menu and no beep: the
        // character the message loop makes of it goes too.
        case WM_SYSKEYDOWN:
            systemKeyTaken_ = events_.OnSystemKeyDown(static_cast<int>(wParam), KeyboardShift());
            return systemKeyTaken_;
        case WM_SYSCHAR:
            if (!systemKeyTaken_) return false;
            systemKeyTaken_ = false;
            return true;
        case WM_HOTKEY: events_.OnHotKey(static_cast<int>(wParam)); return true;
        case WM_WTSSESSION_CHANGE:
            if (wParam == WTS_SESSION_LOCK || wParam == WTS_SESSION_UNLOCK) {
                events_.OnSessionLockChanged(wParam == WTS_SESSION_LOCK);
            }
            return true;
        case WM_CAPTURECHANGED:
            if (holdsCapture_ && reinterpret_cast<HWND>(lParam) != window_) {
                ReleaseMouse();
                events_.OnCaptureLost();
            }
            return true;
        // The program loads and unloads its windows itself; Alt+F4 or a close request from
        // outside must not destroy one under it.
        case WM_CLOSE: return true;
        case TrayCallbackMessage: events_.OnTrayMessage(LOWORD(lParam)); return true;
        case WM_GETOBJECT:
            if (static_cast<LONG>(lParam) != uia::RootObjectId) return false;
            events_.OnAccessibleClient();
            return accessible_->Answer(wParam, lParam, result);
        case AccessibleRequestMessage:
            if (static_cast<AccessibleRequest>(wParam) == AccessibleRequest::Invoke) {
                events_.OnAccessibleInvoke(static_cast<int>(lParam));
            } else {
                events_.OnAccessibleFocus(static_cast<int>(lParam));
            }
            return true;
        // Top-level windows hear of a new resolution, a monitor added or removed, and a taskbar moved.
        case WM_DISPLAYCHANGE: events_.OnDisplayChanged(); return false;
        // Top-level windows hear of a time set by the user or the system, and of the wake-up after sleep.
        case WM_TIMECHANGE: events_.OnClockChanged(); return false;
        case WM_POWERBROADCAST:
            if (wParam == PBT_APMRESUMEAUTOMATIC) events_.OnClockChanged();
            return false;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETWORKAREA) events_.OnDisplayChanged();
            events_.OnSystemSettingChanged();
            if (wParam == SPI_SETHIGHCONTRAST) events_.OnSystemColoursChanged();
            return false;
        // Top-level windows hear of high contrast going on or off, and of every new system colour.
        case WM_SYSCOLORCHANGE: events_.OnSystemColoursChanged(); return false;
        case WM_DPICHANGED: {
            // The window's layout makes the new size from its twips; the rectangle gives the place.
            const RECT& r = *reinterpret_cast<const RECT*>(lParam);
            events_.OnDpiChanged(LOWORD(wParam), {r.left, r.top, r.right - r.left, r.bottom - r.top});
            return true;
        }
        case GetDpiScaledSizeMessage:
            // The size the layout makes at the new DPI, so that the suggestion that follows fits it.
            if (const std::optional<SizePx> size = events_.OnScaledSize(LOWORD(wParam))) {
                *reinterpret_cast<SIZE*>(lParam) = {size->width, size->height};
                result = TRUE;
                return true;
            }
            return false;
        case WM_COMMAND:
            if (Win32Child* child = Win32Child::From(window_, reinterpret_cast<HWND>(lParam))) {
                child->Notify(HIWORD(wParam));
                return true;
            }
            return false;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (Win32Child* child = Win32Child::From(window_, reinterpret_cast<HWND>(lParam))) {
                result = reinterpret_cast<LRESULT>(child->ColorFor(reinterpret_cast<HDC>(wParam)));
                return true;
            }
            return false;
        default: break;
    }
    if (message == TaskbarCreatedMessage() && message != 0) {
        events_.OnTrayRecreated();
        return true;
    }
    if (receivesOpenRequests_ && message == OpenRequestMessage() && message != 0) {
        events_.OnOpenRequest();
        result = OpenRequestTaken;
        return true;
    }
    if (receivesOpenRequests_ && message == GuiObjectsMessage() && message != 0) {
        result = GuiObjectsAnswer(wParam);
        return true;
    }
    return false;
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<Win32Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self) {
        bool handled = false;
        LRESULT result = 0;
        // Only locals are used after the handler: it may have destroyed the window.
        self->services_.dispatcher.RunHandler(
            [&] { handled = self->OnMessage(message, wParam, lParam, result); });
        if (handled) return result;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

bool Win32Window::TakeDialogKey(const MSG& message) noexcept {
    if (message.message != WM_KEYDOWN || (message.wParam != VK_TAB && message.wParam != VK_ESCAPE)) return false;
    const HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    wchar_t name[64] = {};
    if (!root || !::GetClassNameW(root, name, 64)) return false;
    // Another program's window class (a message box, the About box) keeps its own keys.
    if (std::wstring_view(name) != PlainWindowClass && std::wstring_view(name) != OpenRequestWindowClass) return false;
    if (Win32Child::KeepsDialogKeys(root, message.hwnd)) return false;
    auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(root, GWLP_USERDATA));
    if (!self) return false;
    bool taken = false;
    const int key = static_cast<int>(message.wParam);
    self->services_.dispatcher.RunHandler([&] { taken = self->events_.OnDialogKey(key, KeyboardShift()); });
    return taken;
}

HWND HandleOf(const NativeWindow* window) {
    return window ? static_cast<const Win32Window*>(window)->Handle() : nullptr;
}

Win32WindowSystem::Win32WindowSystem(WindowServices services) : services_(services) {
    RegisterWindowClass(services_.instance, OpenRequestWindowClass, services_.pictures);
    RegisterWindowClass(services_.instance, PlainWindowClass, services_.pictures);
}

std::unique_ptr<NativeWindow> Win32WindowSystem::Create(const WindowSpec& request, WindowEvents& events) {
    return std::make_unique<Win32Window>(services_, request, events);
}

void Win32WindowSystem::Post(std::function<void()> task) { services_.dispatcher.Post(std::move(task)); }

}  // namespace tav
