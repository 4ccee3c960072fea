#include "platform/win32/Win32Child.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/SymbolText.h"
#include "platform/win32/ToolTipWindow.h"
#include "platform/win32/ShiftState.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

// Dropping files: the shell's, loaded with the settings window's first boxes that take them.
constinit SystemCall<decltype(&::DragAcceptFiles)> dragAcceptFiles{L"shell32.dll", "DragAcceptFiles"};
constinit SystemCall<decltype(&::DragQueryFileW)> dragQueryFile{L"shell32.dll", "DragQueryFileW", 0};
constinit SystemCall<decltype(&::DragFinish)> dragFinish{L"shell32.dll", "DragFinish"};

// The drop-down list's own height beside the closed field.
constexpr int DropDownHeight = 160;

const wchar_t* ClassOf(ChildKind kind) {
    switch (kind) {
        case ChildKind::Edit: return WC_EDITW;
        case ChildKind::ListBox: return WC_LISTBOXW;
        case ChildKind::DropDownList: return WC_COMBOBOXW;
        case ChildKind::CheckBox: return WC_BUTTONW;
    }
    return WC_EDITW;
}

DWORD EditAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return ES_CENTER;
        case TextAlign::Right: return ES_RIGHT;
        case TextAlign::Left: break;
    }
    return ES_LEFT;
}

DWORD StyleOf(const ChildSpec& request) {
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
    switch (request.kind) {
        case ChildKind::Edit: return child | WS_TABSTOP | ES_AUTOHSCROLL | EditAlignment(request.align);
        case ChildKind::ListBox:
            return child | WS_TABSTOP | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_MULTICOLUMN;
        case ChildKind::DropDownList: return child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        case ChildKind::CheckBox: return child | WS_TABSTOP | BS_AUTOCHECKBOX;
    }
    return child;
}

// A drop-down list's window takes its open list below the field too.
int WindowHeight(ChildKind kind, const RectPx& field) {
    return std::max(0, kind == ChildKind::DropDownList ? field.height + DropDownHeight : field.height);
}

bool IsFirstHalf(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsSecondHalf(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Win32Child::Win32Child(HINSTANCE instance, Dispatcher& dispatcher, FontCache& fonts, ChildMoves& moves, HWND owner,
                       UINT id, const ChildSpec& request, ChildEvents& events)
    : instance_(instance), dispatcher_(dispatcher), fonts_(fonts), moves_(moves), owner_(owner), id_(id),
      spec_(request), events_(events), bounds_(request.bounds), visible_(request.visible) {
    moves_.Add(*this);
    if (::IsWindowVisible(owner)) {
        Make();
    } else {
        moves_.Hold(*this);
    }
}

void Win32Child::Make() {
    if (window_) return;
    moves_.Made(*this);
    const RectPx& b = bounds_;
    // A control the window draws shows when the drawing ends.
    const bool showNow = visible_ && !moves_.Drawn();
    const DWORD style = StyleOf(spec_) | (showNow ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED);
    window_.reset(::CreateWindowExW(acceptsFiles_ ? WS_EX_ACCEPTFILES : 0, ClassOf(spec_.kind), text_.c_str(), style,
                                    b.left, b.top, std::max(0, b.width), WindowHeight(spec_.kind, b), owner_,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id_)), instance_, nullptr));
    std::wstring().swap(text_);
    if (!window_) return;
    // The user data is the program's own for every window class; the system's controls keep their
    // state elsewhere. Reading it costs no call to the system, as a window property would on every message.
    ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Child::Subclass)));
    ApplyFont();
    if (selected_ >= 0) SetSelectedIndex(selected_);
    if (checked_) SetChecked(true);
    if (limit_ >= 0) SetLimit(limit_);
    ApplyColumns();
    if (visible_ && !showNow) moves_.Show(window_.get(), true);
}

HWND Win32Child::Made() {
    Make();
    return window_.get();
}

Win32Child::~Win32Child() {
    moves_.Release(*this);
    if (destroyed_) *destroyed_ = true;
    // The tip goes before the control it names; the control before its font and brush (declared before
    // it, so destroyed after it anyway).
    toolTip_.reset();
    if (window_ && original_) {
        ::SetWindowLongPtrW(window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
    }
    window_.reset();
}

Win32Child* Win32Child::From(HWND owner, HWND window) noexcept {
    if (!window || !owner || ::GetAncestor(window, GA_PARENT) != owner) return nullptr;
    return reinterpret_cast<Win32Child*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool Win32Child::KeepsDialogKeys(HWND owner, HWND window) noexcept {
    const Win32Child* child = From(owner, window);
    return child && child->spec_.kind == ChildKind::DropDownList &&
           ::SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

void Win32Child::Notify(UINT code) {
    switch (spec_.kind) {
        case ChildKind::Edit:
            if (code == EN_CHANGE && !settingText_) events_.OnTextChanged();
            break;
        case ChildKind::ListBox:
            if (code == LBN_SELCHANGE) events_.OnSelectionChanged();
            if (code == LBN_DBLCLK) events_.OnDoubleClick();
            break;
        case ChildKind::DropDownList:
            if (code == CBN_SELCHANGE) events_.OnSelectionChanged();
            break;
        case ChildKind::CheckBox:
            if (code == BN_CLICKED) events_.OnClick();
            break;
    }
}

HBRUSH Win32Child::ColorFor(HDC dc) {
    ::SetTextColor(dc, fore_);
    ::SetBkColor(dc, back_);
    if (!brush_) brush_.reset(::CreateSolidBrush(back_));
    return brush_.get();
}

void Win32Child::SetBounds(RectPx client) {
    if (client == bounds_) return;
    if (client.width != bounds_.width || client.height != bounds_.height) ForgetPicture();
    bounds_ = client;
    if (!window_) return;
    moves_.Place(window_.get(), client.left, client.top, std::max(0, client.width), WindowHeight(spec_.kind, client));
    ApplyColumns();
}

void Win32Child::SetVisible(bool visible) {
    visible_ = visible;
    if (window_) moves_.Show(window_.get(), visible);
}

void Win32Child::PaintPicture(HDC dc, HDC pictures) {
    if (!window_ || !visible_) return;
    const int width = std::max(0, bounds_.width), height = std::max(0, bounds_.height);
    if (!picture_) {
        // What the control paints of itself, as it would on the screen: its frame, its background
        // (WM_CTLCOLOR* from the window) and its content.
        picture_.reset(::CreateCompatibleBitmap(dc, width, height));
        if (!picture_) return;
        // The hidden window takes the size first (its move waits for the drawing's end), since it lays its
        // content out for it.
        ::SetWindowPos(window_.get(), nullptr, 0, 0, width, WindowHeight(spec_.kind, bounds_),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        const SelectGuard select = Select(pictures, picture_.get());
        // A control clips the context it paints into to itself and leaves it so: every picture starts
        // from the context as it was, or it would be cut to the controls painted before it.
        const SavedDcState state = SaveDcState(pictures);
        ::SendMessageW(window_.get(), WM_PRINT, reinterpret_cast<WPARAM>(pictures),
                       PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CLIENT | PRF_CHILDREN);
    }
    const SelectGuard select = Select(pictures, picture_.get());
    ::BitBlt(dc, bounds_.left, bounds_.top, width, height, pictures, 0, 0, SRCCOPY);
}

void Win32Child::ForgetPicture() noexcept {
    if (!picture_) return;
    picture_.reset();
    moves_.Redraw();
}

void Win32Child::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (window_) ::EnableWindow(window_.get(), enabled ? TRUE : FALSE);
    ForgetPicture();
}

void Win32Child::SetFont(const FontSpec& font, int dpi) {
    // The text is kept as the program sees it across a change between symbol and text fonts.
    const bool keepsText = spec_.kind == ChildKind::Edit && font.symbol != symbol_;
    const std::string text = keepsText ? Text() : std::string();
    std::shared_ptr<const GdiObject<HFONT>> shared = fonts_.Shared(font, dpi);
    if (!shared) return;
    font_ = std::move(shared);
    symbol_ = font.symbol;
    ApplyFont();
    // An empty text reads the same in either font.
    if (!text.empty()) SetText(text);
}

void Win32Child::ApplyFont() {
    if (!window_ || !font_) return;
    // A control out of sight is drawn whole when it shows.
    ::SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->get()),
                   ::IsWindowVisible(window_.get()));
    ForgetPicture();
    if (spec_.kind == ChildKind::ListBox) {
        // Entries are one line of the new font high.
        const ScreenDc screen = GetScreenDc();
        const SelectGuard select = Select(screen.get(), font_->get());
        TEXTMETRICW metrics{};
        if (::GetTextMetricsW(screen.get(), &metrics)) {
            ::SendMessageW(window_.get(), LB_SETITEMHEIGHT, 0, metrics.tmHeight);
        }
    }
}

void Win32Child::SetColors(Color fore, Color back) {
    fore_ = fore;
    if (back != back_ || !brush_) brush_.reset();
    back_ = back;
    // A control out of sight is painted whole when it shows.
    if (window_ && ::IsWindowVisible(window_.get())) ::InvalidateRect(window_.get(), nullptr, TRUE);
    ForgetPicture();
}

std::wstring Win32Child::ToControl(const std::string& utf8) const { return symbol_ ? SymbolText(utf8) : Widen(utf8); }

std::string Win32Child::FromControl(const std::wstring& text) const {
    return symbol_ ? FromSymbolText(text) : Narrow(text);
}

std::string Win32Child::Text() {
    if (!window_) return FromControl(text_);
    const int length = ::GetWindowTextLengthW(window_.get());
    std::wstring text(static_cast<size_t>(std::max(0, length)) + 1, L'\0');
    const int copied = ::GetWindowTextW(window_.get(), text.data(), length + 1);
    text.resize(static_cast<size_t>(std::max(0, copied)));
    return FromControl(text);
}

void Win32Child::SetText(const std::string& utf8) {
    if (!window_) {
        text_ = ToControl(utf8);
        return;
    }
    settingText_ = true;
    ::SetWindowTextW(window_.get(), ToControl(utf8).c_str());
    settingText_ = false;
    ForgetPicture();
}

void Win32Child::SetLimit(int characters) {
    limit_ = std::max(0, characters);
    if (window_) ::SendMessageW(window_.get(), EM_SETLIMITTEXT, static_cast<WPARAM>(limit_), 0);
}

void Win32Child::SetSelection(int start, int length) {
    ::SendMessageW(Made(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

void Win32Child::AcceptFiles(bool accept) {
    acceptsFiles_ = accept;
    if (window_) dragAcceptFiles(window_.get(), accept ? TRUE : FALSE);
}

void Win32Child::Focus() {
    const HWND window = Made();
    if (moves_.Drawn()) {
        moves_.FocusWhenShown(window);
        return;
    }
    ::SetFocus(window);
}

void Win32Child::SetToolTip(const std::string& utf8) {
    toolTipText_ = Widen(utf8);
    if (toolTip_) AddTool();
}

// The tool stands for the whole control; the control hands the tip its mouse messages itself.
void Win32Child::AddTool() {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = ::GetParent(window_.get());
    tool.uId = reinterpret_cast<UINT_PTR>(window_.get());
    tool.hinst = instance_;
    tool.lpszText = toolTipText_.data();
    ::SendMessageW(toolTip_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!toolTipText_.empty()) ::SendMessageW(toolTip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Child::FollowPointer(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!toolTip_) {
        if (toolTipText_.empty() || message != WM_MOUSEMOVE) return;
        toolTip_ = CreateToolTipWindow(::GetParent(window_.get()), instance_);
        if (!toolTip_) return;
        AddTool();
    }
    RelayToToolTip(toolTip_.get(), window_.get(), message, wParam, lParam);
}

// The entries are the window's own: it is made for them.
void Win32Child::SetItems(const std::vector<std::string>& utf8) {
    const HWND window = Made();
    const bool list = spec_.kind == ChildKind::ListBox;
    ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(window, list ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
    for (const std::string& item : utf8) {
        const std::wstring text = ToControl(item);
        ::SendMessageW(window, list ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    if (::IsWindowVisible(window)) ::InvalidateRect(window, nullptr, TRUE);
    ForgetPicture();
}

int Win32Child::SelectedIndex() {
    if (!window_) return selected_;
    const LRESULT index =
        ::SendMessageW(window_.get(), spec_.kind == ChildKind::ListBox ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : static_cast<int>(index);
}

void Win32Child::SetSelectedIndex(int index) {
    selected_ = index;
    if (!window_) return;
    ::SendMessageW(window_.get(), spec_.kind == ChildKind::ListBox ? LB_SETCURSEL : CB_SETCURSEL,
                   static_cast<WPARAM>(index), 0);
    ForgetPicture();
}

void Win32Child::SetColumns(int count) {
    columns_ = std::max(1, count);
    ApplyColumns();
}

void Win32Child::ApplyColumns() {
    if (!window_ || spec_.kind != ChildKind::ListBox) return;
    ::SendMessageW(window_.get(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(std::max(1, bounds_.width / columns_)), 0);
}

bool Win32Child::Checked() {
    return window_ ? ::SendMessageW(window_.get(), BM_GETCHECK, 0, 0) == BST_CHECKED : checked_;
}

void Win32Child::SetChecked(bool checked) {
    checked_ = checked;
    if (!window_) return;
    ::SendMessageW(window_.get(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    ForgetPicture();
}

bool Win32Child::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsToolTipMouseMessage(message)) FollowPointer(message, wParam, lParam);
    switch (message) {
        case WM_KEYDOWN: return events_.OnKeyDown(static_cast<int>(wParam), KeyboardShift());
        case WM_CHAR: return OnCharacter(static_cast<wchar_t>(wParam), lParam);
        case WM_LBUTTONDOWN: events_.OnMouseDown(LeftButton, MouseShift(wParam)); return false;
        case WM_RBUTTONDOWN: events_.OnMouseDown(RightButton, MouseShift(wParam)); return false;
        case WM_MBUTTONDOWN: events_.OnMouseDown(MiddleButton, MouseShift(wParam)); return false;
        case WM_LBUTTONUP:
            if (spec_.kind == ChildKind::Edit) events_.OnClick();
            return false;
        case WM_MOUSEMOVE: events_.OnMouseMove(); return false;
        case WM_SETFOCUS: events_.OnFocusChanged(true); return false;
        case WM_KILLFOCUS: events_.OnFocusChanged(false); return false;
        case WM_DROPFILES: {
            const auto drop = reinterpret_cast<HDROP>(wParam);
            std::vector<std::string> paths;
            const UINT count = dragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < count; ++i) {
                std::wstring path(dragQueryFile(drop, i, nullptr, 0) + 1, L'\0');
                path.resize(dragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size())));
                paths.push_back(Narrow(path));
            }
            dragFinish(drop);
            events_.OnFilesDropped(paths);
            return true;
        }
        default: return false;
    }
}

// A character beyond the BMP comes as two WM_CHARs, its two UTF-16 halves: the first waits for the
// second, and the program sees the character once. A half without its other half is the control's.
bool Win32Child::OnCharacter(wchar_t unit, LPARAM lParam) {
    if (IsFirstHalf(unit)) {
        if (firstHalf_ != 0) Original(WM_CHAR, firstHalf_, firstHalfParam_);
        firstHalf_ = unit;
        firstHalfParam_ = lParam;
        return true;
    }
    const wchar_t first = std::exchange(firstHalf_, 0);
    if (!IsSecondHalf(unit)) {
        if (first != 0) Original(WM_CHAR, first, firstHalfParam_);
        return events_.OnChar(unit);
    }
    if (first == 0) return false;
    const int code = 0x10000 + ((first - 0xD800) << 10) + (unit - 0xDC00);
    if (events_.OnChar(code)) return true;
    // The control takes the character whole: its first half goes in before the second.
    Original(WM_CHAR, first, firstHalfParam_);
    return false;
}

LRESULT Win32Child::Original(UINT message, WPARAM wParam, LPARAM lParam) const noexcept {
    return ::CallWindowProcW(original_, window_.get(), message, wParam, lParam);
}

LRESULT CALLBACK Win32Child::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* child = reinterpret_cast<Win32Child*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!child) return ::DefWindowProcW(window, message, wParam, lParam);
    // The handler may destroy the control; its destructor then says so here, and to the messages of the
    // control being handled around this one.
    bool destroyed = false;
    bool* const outer = std::exchange(child->destroyed_, &destroyed);
    const WNDPROC original = child->original_;
    bool swallowed = false;
    child->dispatcher_.RunHandler([&] { swallowed = child->OnMessage(message, wParam, lParam); });
    if (destroyed) {
        if (outer) *outer = true;
        return 0;
    }
    child->destroyed_ = outer;
    if (swallowed) return 0;
    return ::CallWindowProcW(original, window, message, wParam, lParam);
}

}  // namespace tav
