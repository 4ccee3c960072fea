#include "ui/NativeControl.h"

#include <algorithm>
#include <vector>

#include "ui/Form.h"
#include "ui/Frame.h"

namespace tav {

namespace {

// Whether a visible frame that comes after `inner` in `container` covers the rectangle whole.
bool CoveredAbove(const Container& container, const Control& inner, int x, int y, int width, int height) {
    const std::vector<Control*>& children = container.Children();
    auto above = std::find(children.begin(), children.end(), &inner);
    if (above == children.end()) return false;
    for (++above; above != children.end(); ++above) {
        const auto* frame = dynamic_cast<const Frame*>(*above);
        if (frame && frame->Visible() && frame->Left() <= x && frame->Top() <= y &&
            frame->Left() + frame->Width() >= x + width && frame->Top() + frame->Height() >= y + height) {
            return true;
        }
    }
    return false;
}

}  // namespace

NativeControl::NativeControl(Container& parent, ChildKind kind, TextAlign align) : Control(parent) {
    ChildSpec request;
    request.kind = kind;
    request.align = align;
    request.visible = false;
    native_ = Owner().Native().CreateChild(request, *this);
    native_->SetFont(font_);
    native_->SetColors(foreColor_, backColor_);
    Placed();
}

NativeControl::~NativeControl() { Owner().FocusMoved(*this, false); }

void NativeControl::Placed() {
    // Walks out through the frames: each must be visible and overlap the control, which it clips, and
    // no later frame at any level may cover the control whole.
    bool shown = Visible();
    int x = Left(), y = Top();
    const Container* container = &Parent();
    const Control* inner = this;
    while (true) {
        shown = shown && !CoveredAbove(*container, *inner, x, y, Width(), Height());
        const auto* frame = dynamic_cast<const Frame*>(container);
        if (!frame) break;
        const bool overlaps = x < frame->Width() && y < frame->Height() && x + Width() > 0 && y + Height() > 0;
        shown = shown && frame->Visible() && overlaps;
        x += frame->Left();
        y += frame->Top();
        inner = frame;
        container = &frame->Parent();
    }
    // A hidden control is placed when it shows: moving it meanwhile would cost a call per move.
    if (shown) native_->SetBounds(TwipsToPixelRect(x, y, Width(), Height()));
    if (shown != shown_) {
        shown_ = shown;
        native_->SetVisible(shown);
    }
}

void NativeControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    native_->SetEnabled(enabled);
}

void NativeControl::SetFont(const FontSpec& font) {
    if (font == font_) return;
    font_ = font;
    native_->SetFont(font);
}

void NativeControl::SetForeColor(Color color) {
    if (color == foreColor_) return;
    foreColor_ = color;
    native_->SetColors(foreColor_, backColor_);
}

void NativeControl::SetBackColor(Color color) {
    if (color == backColor_) return;
    backColor_ = color;
    native_->SetColors(foreColor_, backColor_);
}


void NativeControl::SetFocus() { native_->Focus(); }

void NativeControl::SetToolTipText(const std::string& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    native_->SetToolTip(text);
}

void NativeControl::OnFocusChanged(bool focused) { Owner().FocusMoved(*this, focused); }

void NativeControl::OnMouseDown(int button, int shift) {
    if (MouseDown) MouseDown({button, shift, 0, 0});
}

void NativeControl::OnMouseMove() {
    if (MouseMove) MouseMove({});
}

}  // namespace tav
