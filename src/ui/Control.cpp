#include "ui/Control.h"

#include "ui/Form.h"
#include "ui/Frame.h"

namespace tav {

// Made without a size, a control covers nothing: the layout changes once it is placed.
Control::Control(Container& parent, ControlKind kind) : parent_(parent), kind_(kind) {
    parent_.children_.push_back(this);
}

Form& Control::Owner() const { return parent_.Owner(); }

PointTw Control::FormPosition() const {
    PointTw p{left_, top_};
    if (const Frame* frame = parent_.AsFrame()) {
        const PointTw origin = frame->FormPosition();
        p.x += origin.x;
        p.y += origin.y;
    }
    return p;
}

void Control::Move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Relaid();
}

void Control::Relaid() {
    Owner().LayoutChanged();
    Invalidate();
    Placed();
}

void Control::Invalidate() const { Owner().InvalidateWindow(); }

RectPx Control::PixelRect(PointTw origin) const {
    return Owner().Scaling().PxRect(origin.x + left_, origin.y + top_, width_, height_);
}

void Container::PaintChildren(Canvas& canvas, PointTw origin) const {
    for (const Control* child : children_) {
        if (child->Visible()) child->Paint(canvas, origin);
    }
}

Control* Container::HitTest(PointTw p) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control* child = *it;
        if (!child->Visible()) continue;
        const bool inside = p.x >= child->Left() && p.x < child->Left() + child->Width() && p.y >= child->Top() &&
                            p.y < child->Top() + child->Height();
        if (!inside) continue;
        if (auto* frame = As<Frame>(child)) {
            Control* inner = frame->HitTest({p.x - frame->Left(), p.y - frame->Top()});
            return inner ? inner : frame;
        }
        if (child->TakesMouse() && !child->Owner().PartlyCovered(*child)) return child;
    }
    return nullptr;
}

}  // namespace tav
