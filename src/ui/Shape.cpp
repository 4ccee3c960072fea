#include "ui/Shape.h"

namespace tav {

void Shape::Paint(Canvas& canvas, PointTw origin) const {
    const bool filled = solidFill_ || backStyle_ == BackStyle::Opaque;
    canvas.DrawRectangle(PixelRect(origin), borderColor_, filled, solidFill_ ? fillColor_ : backColor_, drawMode_);
}

}  // namespace tav
