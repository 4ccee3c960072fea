#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ChildControl.h"
#include "platform/win32/ChildMoves.h"
#include "platform/win32/Dispatcher.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Handles.h"

namespace tav {

// A system control as a child window. Its notifications reach the owner window, which hands them
// here (Notify, ColorFor); its keys, characters, mouse and focus messages are seen first through a
// subclass, which finds the object in the control's user data. Its tip control is made when the
// pointer first comes over it. Asked for while the owner is hidden, its window is made when the owner
// shows (or when something needs it sooner), at its place then and with its font, text and state, so
// that none of them costs the control a change and a redraw of its own; until then it keeps them here.
class Win32Child final : public NativeChild {
public:
    Win32Child(HINSTANCE instance, Dispatcher& dispatcher, FontCache& fonts, ChildMoves& moves, HWND owner, UINT id,
               const ChildSpec& request, ChildEvents& events);
    ~Win32Child() override;
    Win32Child(const Win32Child&) = delete;
    Win32Child& operator=(const Win32Child&) = delete;

    // The control `window` is when it is a child window of `owner`, one of this program's windows
    // (whose child windows are all made by this class); else null.
    static Win32Child* From(HWND owner, HWND window) noexcept;
    // Whether the control `window` of `owner` uses Tab and Escape itself now: a drop-down list that is open.
    static bool KeepsDialogKeys(HWND owner, HWND window) noexcept;
    // A WM_COMMAND notification code from the control.
    void Notify(UINT code);
    // Answers WM_CTLCOLOR*: the colours set on `dc` and the background brush.
    HBRUSH ColorFor(HDC dc);
    // Makes the control's window, unless it is made already.
    void Make();
    HWND Window() const noexcept { return window_.get(); }
    // While its window draws it (ChildMoves::Drawn): paints the control's picture where it stands into
    // `dc`, taking the picture first when it has none, through `pictures`, a memory context.
    void PaintPicture(HDC dc, HDC pictures);
    // The content changed: the next paint takes a new picture.
    void ForgetPicture() noexcept;

    void SetBounds(RectPx client) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const FontSpec& font, int dpi) override;
    void SetColors(Color fore, Color back) override;
    std::string Text() override;
    void SetText(const std::string& utf8) override;
    void SetLimit(int characters) override;
    void SetSelection(int start, int length) override;
    void AcceptFiles(bool accept) override;
    void Focus() override;
    void SetToolTip(const std::string& utf8) override;
    void SetItems(const std::vector<std::string>& utf8) override;
    int SelectedIndex() override;
    void SetSelectedIndex(int index) override;
    void SetColumns(int count) override;
    bool Checked() override;
    void SetChecked(bool checked) override;

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // The control's own procedure.
    LRESULT Original(UINT message, WPARAM wParam, LPARAM lParam) const noexcept;
    // True when the message is swallowed.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Makes the tip control when the pointer first comes over the control, and shows it the pointer.
    void FollowPointer(UINT message, WPARAM wParam, LPARAM lParam);
    void AddTool();
    bool OnCharacter(wchar_t unit, LPARAM lParam);
    std::wstring ToControl(const std::string& utf8) const;
    std::string FromControl(const std::wstring& text) const;
    // The window, made now if it is not yet.
    HWND Made();
    void ApplyFont();
    void ApplyColumns();

    HINSTANCE instance_;
    Dispatcher& dispatcher_;
    FontCache& fonts_;
    ChildMoves& moves_;
    HWND owner_;
    UINT id_;
    ChildSpec spec_;
    ChildEvents& events_;
    std::shared_ptr<const GdiObject<HFONT>> font_;
    WindowHandle window_;
    WNDPROC original_ = nullptr;
    // Set while a message of the control is being handled: the destructor marks it.
    bool* destroyed_ = nullptr;
    std::wstring toolTipText_;
    WindowHandle toolTip_;
    GdiObject<HBRUSH> brush_;
    // What the control looks like, while its window draws it.
    GdiObject<HBITMAP> picture_;
    Color fore_ = 0, back_ = 0x00FFFFFF;
    bool symbol_ = false;
    bool settingText_ = false;
    // The first UTF-16 half of a character typed beyond the BMP, until its second half comes.
    wchar_t firstHalf_ = 0;
    LPARAM firstHalfParam_ = 0;
    int columns_ = 1;
    RectPx bounds_;
    // What the window takes when it is made; the text, the choice and the check are the window's own
    // from then on.
    bool visible_ = false;
    bool enabled_ = true;
    bool acceptsFiles_ = false;
    bool checked_ = false;
    int limit_ = -1;  // -1: the control's own
    int selected_ = -1;
    std::wstring text_;
};

}  // namespace tav
