#pragma once
#include "ui/Control.h"

namespace tav {

// A straight line between two points of its container, in twips. It does not take the mouse.
class Line final : public Control {
public:
    explicit Line(Container& parent) : Control(parent) {}

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    Color BorderColor() const { return color_; }
    void SetPoints(int x1, int y1, int x2, int y2);
    void SetX2(int x2) { Set(x2_, x2); }
    // In pixels at the 100 % scale; wider in proportion at higher scales.
    void SetBorderWidth(int pixels) { Set(width_, pixels); }
    void SetBorderColor(Color color) { Set(color_, color); }

    bool TakesMouse() const override { return false; }
    void Paint(Canvas& canvas, PointTw origin) const override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    Color color_ = 0;
};

}  // namespace tav
