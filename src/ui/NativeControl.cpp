#include "ui/NativeControl.h"

#include <algorithm>
#include <vector>

#include "ui/Form.h"
#include "ui/Frame.h"

namespace tav {

namespace {

// A rectangle in twips by its edges.
struct Area {
    int left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};

// What a frame laid above takes of the area: all of it when it covers it whole, the band along one
// side when it reaches across the whole of that side, and nothing else: over the middle or a corner
// the system draws the control over it anyway.
void Cut(Area& area, const Area& cover) {
    const bool overlaps = cover.left < area.right && cover.right > area.left && cover.top < area.bottom &&
                          cover.bottom > area.top;
    if (!overlaps) return;
    const bool across = cover.left <= area.left && cover.right >= area.right;
    const bool down = cover.top <= area.top && cover.bottom >= area.bottom;
    if (across && down) {
        area.right = area.left;
    } else if (across && cover.top <= area.top) {
        area.top = cover.bottom;
    } else if (across && cover.bottom >= area.bottom) {
        area.bottom = cover.top;
    } else if (down && cover.left <= area.left) {
        area.left = cover.right;
    } else if (down && cover.right >= area.right) {
        area.right = cover.left;
    }
}

// Cuts off what the visible frames that come after `inner` in `container` take of the area.
void CutByFramesAbove(const Container& container, const Control& inner, Area& area) {
    const std::vector<Control*>& children = container.Children();
    auto above = std::find(children.begin(), children.end(), &inner);
    if (above == children.end()) return;
    for (++above; above != children.end() && !area.Empty(); ++above) {
        const Frame* frame = As<Frame>(*above);
        if (frame && frame->Visible()) {
            Cut(area, {frame->Left(), frame->Top(), frame->Left() + frame->Width(), frame->Top() + frame->Height()});
        }
    }
}

}  // namespace

NativeControl::NativeControl(Container& parent, ChildKind kind, TextAlign align) : Control(parent, ClassKind) {
    ChildSpec request;
    request.kind = kind;
    request.align = align;
    request.visible = false;
    native_ = Owner().Native().CreateChild(request, *this);
    native_->SetFont(font_, Owner().Scaling().dpi);
    native_->SetColors(foreColor_, backColor_);
    Placed();
}

NativeControl::~NativeControl() { Owner().FocusMoved(*this, false); }

void NativeControl::Placed() {
    // Walks out through the frames, in each one's coordinates: each must be visible, and clips the
    // control to itself; the frames laid above it at every level take their share.
    bool shown = Visible();
    Area area{Left(), Top(), Left() + Width(), Top() + Height()};
    const Container* container = &Parent();
    const Control* inner = this;
    while (shown && !area.Empty()) {
        CutByFramesAbove(*container, *inner, area);
        const Frame* frame = container->AsFrame();
        if (!frame) break;
        shown = frame->Visible();
        area = {std::max(area.left, 0) + frame->Left(), std::max(area.top, 0) + frame->Top(),
                std::min(area.right, frame->Width()) + frame->Left(), std::min(area.bottom, frame->Height()) + frame->Top()};
        inner = frame;
        container = &frame->Parent();
    }
    shown = shown && !area.Empty();
    // A hidden control is placed when it shows: moving it meanwhile would cost a call per move.
    if (shown) {
        shownRect_ = Owner().Scaling().PxRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
        native_->SetBounds(shownRect_);
    }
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
    native_->SetFont(font, Owner().Scaling().dpi);
}

void NativeControl::Rescaled() {
    native_->SetFont(font_, Owner().Scaling().dpi);
    Placed();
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
