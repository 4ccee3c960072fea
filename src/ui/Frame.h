#pragma once
#include "ui/Control.h"

namespace tav {

// A borderless container with a background colour; it clips its children.
class Frame final : public Control, public Container {
public:
    static constexpr ControlKind ClassKind = ControlKind::Frame;
    explicit Frame(Container& parent) : Control(parent, ClassKind) {}

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { Set(backColor_, color); }

    Form& Owner() override { return Control::Owner(); }
    const Frame* AsFrame() const override { return this; }
    void Paint(Canvas& canvas, PointTw origin) const override;
    // The system controls inside follow the frame; those it lies above learn of its new place.
    void Placed() override;
    void Overlaid() override;
    void Rescaled() override;

private:
    Color backColor_ = 0x00C0C0C0;
};

}  // namespace tav
