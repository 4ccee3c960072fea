#include "ui/NativeControl.h"

#include "ui/Form.h"
#include "ui/Frame.h"

namespace tav {

NativeControl::NativeControl(Container& parent, ChildKind kind) : Control(parent) {
    ChildSpec spec;
    spec.kind = kind;
    spec.visible = false;
    native_ = Owner().Native().CreateChild(spec, *this);
    native_->SetFont(font_);
    native_->SetColors(foreColor_, backColor_);
    Placed();
}

NativeControl::~NativeControl() = default;

void NativeControl::Placed() {
    // Walks out through the frames: each must be visible and overlap the control, which it clips.
    bool shown = Visible();
    int x = Left(), y = Top();
    const Container* container = &Parent();
    while (const auto* frame = dynamic_cast<const Frame*>(container)) {
        const bool overlaps = x < frame->Width() && y < frame->Height() && x + Width() > 0 && y + Height() > 0;
        shown = shown && frame->Visible() && overlaps;
        x += frame->Left();
        y += frame->Top();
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

void NativeControl::SetAlignment(TextAlign align) { native_->SetAlignment(align); }

void NativeControl::SetFocus() { native_->Focus(); }

void NativeControl::SetToolTipText(const std::string& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    native_->SetToolTip(text);
}

void NativeControl::OnMouseDown(int button, int shift) {
    if (MouseDown) MouseDown({button, shift, 0, 0});
}

void NativeControl::OnMouseMove() {
    if (MouseMove) MouseMove({});
}

}  // namespace tav
