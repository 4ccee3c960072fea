#pragma once
#include "ui/Control.h"

namespace tav {

// A picture compiled into the program, drawn at its place and size.
class Image final : public Control {
public:
    Image(Container& parent, ImageId picture) : Control(parent), picture_(picture) {}

    // Drawn in these two colours in place of its own; nothing gives it back its own.
    void SetColours(const std::optional<PictureColours>& colours) { Set(colours_, colours); }
    const std::optional<PictureColours>& Colours() const { return colours_; }

    void Paint(Canvas& canvas, PointTw origin) const override {
        canvas.DrawImage(picture_, PixelRect(origin), colours_);
    }

private:
    ImageId picture_;
    std::optional<PictureColours> colours_;
};

}  // namespace tav
