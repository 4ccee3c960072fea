#pragma once
#include <string>

#include "ui/Control.h"

namespace tav {

enum class BackStyle { Transparent, Opaque };

class Label final : public Control {
public:
    static constexpr ControlKind ClassKind = ControlKind::Label;
    explicit Label(Container& parent) : Control(parent, ClassKind) {}

    const std::string& Caption() const { return caption_; }
    const FontSpec& Font() const { return font_; }
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    BackStyle Style() const { return backStyle_; }
    bool Enabled() const { return enabled_; }
    const std::string& ToolTipText() const { return toolTip_; }

    void SetCaption(const std::string& text);
    void SetFont(const FontSpec& font);
    void SetForeColor(Color color) { Set(foreColor_, color); }
    void SetBackColor(Color color) { Set(backColor_, color); }
    void SetBackStyle(BackStyle style) { Set(backStyle_, style); }
    void SetAlignment(TextAlign align) { Set(align_, align); }
    void SetUseMnemonic(bool use) { Set(useMnemonic_, use); }
    void SetEnabled(bool enabled) { Set(enabled_, enabled); }
    void SetToolTipText(const std::string& text) { toolTip_ = text; }
    // The label sizes itself to its text from now on.
    void SetAutoSize(bool autoSize);

    bool TakesMouse() const override { return enabled_; }
    void Rescaled() override;
    void Paint(Canvas& canvas, PointTw origin) const override;

private:
    std::string ShownText() const;
    void FitToText();

    std::string caption_;
    FontSpec font_{"MS Sans Serif", 8.25};
    Color foreColor_ = 0;
    Color backColor_ = 0x00FFFFFF;
    BackStyle backStyle_ = BackStyle::Opaque;
    TextAlign align_ = TextAlign::Left;
    bool useMnemonic_ = true;
    bool enabled_ = true;
    bool autoSize_ = false;
    std::string toolTip_;
};

}  // namespace tav
