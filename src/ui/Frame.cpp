/*
 * Paints a frame's children within its own clipped rectangle and hands notices of placement, scale
 * and overlaying down to them.
 */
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
    for (Control* below : Parent().Children()) {
        // Siblings stand in painting order, so only those before this frame lie beneath it and
        // need telling.
        if (below == this) break;
        below->Overlaid();
    }
}

void Frame::Rescaled() {
    for (Control* child : Children()) child->Rescaled();
}

void Frame::Overlaid() {
    for (Control* child : Children()) child->Overlaid();
}

}  // namespace tav
