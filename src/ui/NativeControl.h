#pragma once
#include <memory>
#include <string>

#include "platform/ChildControl.h"
#include "ui/Control.h"

namespace tav {

// A system control (a child window) placed by the control model: in twips inside its container,
// shown while it, every frame around it, and some part of it inside those frames are visible, and
// no visible frame laid above it covers it whole. A child window cannot be painted over, so it
// takes only the part inside its frames, less the band along a side that a frame above it covers.
// The system paints it and gives it the mouse, which so never reaches what lies beneath it; its
// mouse and click events are the child's.
class NativeControl : public Control, protected ChildEvents {
public:
    static constexpr ControlKind ClassKind = ControlKind::Native;
    NativeControl(Container& parent, ChildKind kind, TextAlign align = TextAlign::Left);
    ~NativeControl() override;

    bool Enabled() const { return enabled_; }
    const FontSpec& Font() const { return font_; }
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    void SetEnabled(bool enabled);
    void SetFont(const FontSpec& font);
    void SetForeColor(Color color);
    void SetBackColor(Color color);
    // Gives the control the keyboard focus.
    void SetFocus();
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::string& text);
    // Whether the control is on screen now (its own visibility and that of its frames).
    bool Shown() const { return shown_; }
    // The client pixels it takes while it is shown: the part its frames and the frames above it leave.
    const RectPx& ShownRect() const { return shownRect_; }

    bool HasOwnMouse() const override { return true; }
    void Paint(Canvas&, PointTw) const override {}
    void Placed() override;
    void Overlaid() override { Placed(); }
    // A font at the new DPI, and the place in its pixels.
    void Rescaled() override;

    // The system control itself.
    NativeChild& Native() const { return *native_; }

protected:
    // The window learns which of its system controls has the keyboard focus.
    void OnFocusChanged(bool focused) override;
    void OnMouseDown(int button, int shift) override;
    void OnMouseMove() override;

private:
    std::unique_ptr<NativeChild> native_;
    std::string toolTip_;
    bool enabled_ = true;
    bool shown_ = false;
    RectPx shownRect_;
    FontSpec font_{"MS Sans Serif", 8.25};
    Color foreColor_ = 0;
    Color backColor_ = 0x00FFFFFF;
};

}  // namespace tav
