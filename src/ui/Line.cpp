/*
 * Stores a line's two end points and turns them into pixels when it paints.
 */
#include "ui/Line.h"

#include "ui/Form.h"

namespace tav {

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    Set(x1_, x1);
    Set(y1_, y1);
    Set(x2_, x2);
    Set(y2_, y2);
}

void Line::Paint(Canvas& canvas, PointTw origin) const {
    const Scale& scale = Owner().Scaling();
    // The origin is added while still in twips, so each end is rounded once, at its final
    // position.
    canvas.DrawLine({scale.Px(origin.x + x1_), scale.Px(origin.y + y1_)},
                    {scale.Px(origin.x + x2_), scale.Px(origin.y + y2_)}, scale.FromDefaultPx(width_), color_);
}

}  // namespace tav
