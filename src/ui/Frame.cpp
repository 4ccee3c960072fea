#include "ui/Frame.h"

namespace tav {

void Frame::Paint(Canvas& canvas, PointTw origin) const {
    const RectPx rect = PixelRect(origin);
    canvas.FillRect(rect, backColor_);
    canvas.PushClip(rect);
    PaintChildren(canvas, {origin.x + Left(), origin.y + Top()});
    canvas.PopClip();
}

void Frame::Placed() {
    for (Control* child : Children()) child->Placed();
}

}  // namespace tav
