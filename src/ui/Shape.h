#pragma once
#include "ui/Control.h"
#include "ui/Label.h"

namespace tav {

// A rectangle drawn with a raster operation. It does not take the mouse.
class Shape final : public Control {
public:
    explicit Shape(Container& parent) : Control(parent) {}

    Color BorderColor() const { return borderColor_; }
    Color FillColor() const { return fillColor_; }
    BackStyle Style() const { return backStyle_; }

    void SetBorderColor(Color color) { Set(borderColor_, color); }
    void SetFillColor(Color color) { Set(fillColor_, color); }
    void SetBackColor(Color color) { Set(backColor_, color); }
    // A solid fill paints the inside with the fill colour; otherwise an opaque back style paints
    // it with the back colour, and a transparent one leaves it alone.
    void SetSolidFill(bool solid) { Set(solidFill_, solid); }
    void SetBackStyle(BackStyle style) { Set(backStyle_, style); }
    void SetDrawMode(Rop2 mode) { Set(drawMode_, mode); }
    // In pixels at the 100 % scale, drawn inside the rectangle; wider in proportion at higher scales.
    void SetBorderWidth(int pixels) { Set(borderWidth_, pixels); }

    bool TakesMouse() const override { return false; }
    void Paint(Canvas& canvas, PointTw origin) const override;

private:
    Color borderColor_ = 0;
    Color fillColor_ = 0;
    Color backColor_ = 0x00FFFFFF;
    bool solidFill_ = false;
    BackStyle backStyle_ = BackStyle::Transparent;
    Rop2 drawMode_ = Rop2::CopyPen;
    int borderWidth_ = 1;
};

}  // namespace tav
