#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Control.h"

namespace tav {

// A window built from windowless controls. Its geometry is in twips; it paints its controls,
// hit-tests them in z-order and routes the mouse to them, capturing it from press to release.
// Loading a window is constructing it and unloading is destroying it.
class NativeControl;

class Form : public Container, private WindowEvents {
public:
    Form(Platform& platform, const std::string& title, bool topMost, bool receivesOpenRequests = false);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Platform& Services() const { return platform_; }
    Form& Owner() override { return *this; }
    NativeWindow& Native() const { return *native_; }
    // The monitor the window is laid out on: the twips of its position count from the top-left corner
    // of the monitor's work area, and the monitor's DPI turns them into pixels. Until the window stands
    // on one, its twips count from the screen's origin, in a work area of no size, at the primary
    // monitor's DPI as it was when the window was made.
    const Monitor& Screen() const { return standsOn_; }
    void StandOn(const Monitor& monitor);
    const Scale& Scaling() const { return scale_; }
    // The size of the work area of the window's monitor, in twips.
    int ScreenWidthTw() const { return scale_.Tw(Screen().workArea.width); }
    int ScreenHeightTw() const { return scale_.Tw(Screen().workArea.height); }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Visible() const { return visible_; }
    Color BackColor() const { return backColor_; }
    void SetLeft(int twips) { Move(twips, top_, width_, height_); }
    void SetTop(int twips) { Move(left_, twips, width_, height_); }
    void SetWidth(int twips) { Move(left_, top_, twips, height_); }
    void SetHeight(int twips) { Move(left_, top_, width_, twips); }
    void Move(int left, int top, int width, int height);
    void SetVisible(bool visible);
    void SetBackColor(Color color);

    // Asks for one repaint of the window; any number of changes before it paints cost one paint.
    void InvalidateWindow();

    // The system control of the window that has the keyboard focus, or nullptr.
    NativeControl* FocusedControl() const { return focused_; }

    // Whether something laid above the control covers a part of it beyond the one-pixel border that
    // neighbours share: a visible frame that comes after it, or a system control shown after it (the
    // system draws those over the window's own painting). Such a control, no button the user sees
    // whole, takes no mouse. The answer is worked out once for each layout.
    bool PartlyCovered(const Control& control) const;
    // A control moved, changed its size, or showed or hid: what lies above what may be another.
    void LayoutChanged() { ++layout_; }

protected:
    // The window's size changed.
    virtual void Resize() {}
    virtual void KeyDown(int keyCode, int shift) { (void)keyCode, (void)shift; }
    // Tab or Escape, in the window or in any of its system controls, before the control sees it;
    // true takes it from the control.
    virtual bool DialogKey(int keyCode, int shift) { (void)keyCode, (void)shift; return false; }
    // F10, or a key pressed with Alt and without Ctrl, which the system keeps unless this takes it (true).
    // F10 goes to KeyDown: Shift+F10 is the keyboard's right click.
    virtual bool SystemKeyDown(int keyCode, int shift);
    // Paints over the controls (a focus mark).
    virtual void PaintAbove(Canvas& canvas) const { (void)canvas; }
    // The mouse on the window's own background, where no control lies.
    virtual void BackgroundMouseDown(int button) { (void)button; }
    virtual void BackgroundMouseMove() {}
    void OnTrayMessage(unsigned message) override { (void)message; }
    void OnTrayRecreated() override {}
    void OnOpenRequest() override {}
    void OnHotKey(int id) override { (void)id; }
    void OnSessionLockChanged(bool locked) override { (void)locked; }
    // The monitors, their resolution or their work areas changed.
    virtual void DisplayChanged() {}
    // The local time jumped: the system's time was set or the computer woke from sleep.
    virtual void ClockChanged() {}
    // High contrast went on or off, or the system's colours changed.
    virtual void SystemColoursChanged() {}
    // The system reported a new DPI for the window: the display scale of a monitor changed, or the window
    // went onto another. A shown window that the system moved or rescaled stands at the new DPI now,
    // placed and scaled for it; a hidden one, or one placing itself, keeps the place and scale of its
    // layout, and may find that the monitors have changed.
    virtual void DpiChanged() {}

    // What UI Automation shows of the window's drawn elements: buttons in navigation order, with their
    // bounds in client pixels, what is hidden left out. Nothing is described until a client first asks
    // for the window; from then on the window describes them again after every paint, since names,
    // places and visibility change only with one, and when the focus moves.
    virtual std::vector<AccessibleElement> AccessibleElements() const { return {}; }
    // A UI Automation client invokes element `id` (as a click would), or gives it the keyboard focus.
    virtual void InvokeAccessible(int id) { (void)id; }
    virtual void FocusAccessible(int id) { (void)id; }
    // The keyboard focus moved among the window's drawn elements.
    void DrawnFocusMoved() { UpdateAccessibleTree(); }

private:
    friend class NativeControl;
    void FocusMoved(NativeControl& control, bool focused);

    void OnPaint(Canvas& canvas) override;
    void OnMouseDown(int button, int shift, PointPx client) override;
    void OnMouseMove(int buttons, int shift, PointPx client) override;
    void OnMouseUp(int button, int shift, PointPx client) override;
    void OnKeyDown(int keyCode, int shift) override { KeyDown(keyCode, shift); }
    bool OnDialogKey(int keyCode, int shift) override { return DialogKey(keyCode, shift); }
    bool OnSystemKeyDown(int keyCode, int shift) override { return SystemKeyDown(keyCode, shift); }
    void OnCaptureLost() override;
    void OnDisplayChanged() override { DisplayChanged(); }
    void OnClockChanged() override { ClockChanged(); }
    void OnSystemColoursChanged() override { SystemColoursChanged(); }
    void OnDpiChanged(int dpi, RectPx suggested) override;
    std::optional<SizePx> OnScaledSize(int dpi) override;
    void OnAccessibleClient() override;
    void OnAccessibleInvoke(int id) override;
    void OnAccessibleFocus(int id) override;

    PointTw ToTwips(PointPx client) const { return {scale_.Tw(client.x), scale_.Tw(client.y)}; }
    Control* Target(PointPx client) const;
    MouseArgs ArgsFor(const Control& control, int button, int shift, PointPx client) const;
    void PlaceNative();
    // Where the window stands on the screen, in pixels.
    RectPx ScreenBounds() const;
    // Once a client has asked, describes the drawn elements again and tells the native window what
    // changed; a focus that moved is announced.
    void UpdateAccessibleTree();
    void PublishAccessibleTree();
    // Lays the window out at another DPI: its native window and every control follow.
    void SetScale(Scale scale);
    void UpdateToolTips();
    void WantToolTipsAt(PointPx client);

    Platform& platform_;
    std::unique_ptr<NativeWindow> native_;
    Monitor standsOn_;
    Scale scale_ = DefaultScale;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = false;
    // The native window is being moved or shown by the window itself: what the system says of its place
    // meanwhile answers the window's own move.
    bool placing_ = false;
    Color backColor_ = 0x00C0C0C0;
    bool invalidated_ = false;
    Control* captured_ = nullptr;
    NativeControl* focused_ = nullptr;
    int heldButtons_ = 0;
    std::vector<ToolTip> toolTips_;
    // The native window has the tips: the pointer has come over one.
    bool toolTipsWanted_ = false;
    // Counts the changes of the controls' layout (LayoutChanged); starts above the controls' own 0.
    unsigned long long layout_ = 1;
    // A UI Automation client has asked for the window: its drawn elements are kept described.
    bool accessibleClient_ = false;
    // The drawn elements in client pixels as last described, and where the window stood then.
    std::vector<AccessibleElement> accessible_;
    PointPx accessibleOrigin_;
};

// The window's system controls moved while it lives land together when it ends, with the window's
// own painting around them (moved one by one, each would show apart from what the window draws).
class ChildMoveBatch {
public:
    explicit ChildMoveBatch(Form& form) : native_(form.Native()) { native_.BeginChildMoves(); }
    ~ChildMoveBatch() { native_.EndChildMoves(); }
    ChildMoveBatch(const ChildMoveBatch&) = delete;
    ChildMoveBatch& operator=(const ChildMoveBatch&) = delete;

private:
    NativeWindow& native_;
};

}  // namespace tav
