#include "ui/Shape.h"

#include "ui/Form.h"

namespace tav {

// A wider border is drawn as one-pixel outlines, each inside the one before.
void Shape::Paint(Canvas& canvas, PointTw origin) const {
    const bool filled = solidFill_ || backStyle_ == BackStyle::Opaque;
    RectPx r = PixelRect(origin);
    canvas.DrawRectangle(r, borderColor_, filled, solidFill_ ? fillColor_ : backColor_, drawMode_);
    const int width = borderWidth_ <= 1 ? 1 : Owner().Scaling().FromDefaultPx(borderWidth_);
    for (int inset = 1; inset < width && r.width > 2 && r.height > 2; ++inset) {
        r = {r.left + 1, r.top + 1, r.width - 2, r.height - 2};
        canvas.DrawRectangle(r, borderColor_, false, 0, drawMode_);
    }
}

}  // namespace tav
