#pragma once
#include "ui/Control.h"

namespace tav {

// A picture compiled into the program, drawn at its place and size.
class Image final : public Control {
public:
    Image(Container& parent, ImageId picture) : Control(parent), picture_(picture) {}

    void Paint(Canvas& canvas, PointTw origin) const override { canvas.DrawImage(picture_, PixelRect(origin)); }

private:
    ImageId picture_;
};

}  // namespace tav
