/*
 * Holds a label's text and appearance and, while auto-size is on, refits the label whenever its
 * caption, font or scale changes.
 */
#include "ui/Label.h"

#include "platform/Fonts.h"
#include "ui/Form.h"
#include "ui/Mnemonic.h"

namespace tav {

void Label::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    Invalidate();
    if (autoSize_) FitToText();
}

void Label::SetFont(const FontSpec& font) {
    if (font == font_) return;
    font_ = font;
    Invalidate();
    if (autoSize_) FitToText();
}

void Label::Rescaled() {
    if (autoSize_) FitToText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) FitToText();
}

// Measuring and painting both take their text from here, so a fitted size matches what is drawn.
std::string Label::ShownText() const { return useMnemonic_ ? StripMnemonics(caption_) : caption_; }

void Label::FitToText() {
    const Scale& scale = Owner().Scaling();
    const SizePx size = Owner().Services().fonts.MeasureText(font_, ShownText(), scale.dpi);
    // The text is measured in pixels at the form's DPI and stored in twips (1/1440 inch): 40
    // pixels at 96 DPI make 600.
    SetWidth(scale.Tw(size.width));
    SetHeight(scale.Tw(size.height));
}

void Label::Paint(Canvas& canvas, PointTw origin) const {
    const RectPx rect = PixelRect(origin);
    if (backStyle_ == BackStyle::Opaque) canvas.FillRect(rect, backColor_);
    if (!caption_.empty()) canvas.DrawText(rect, ShownText(), font_, foreColor_, align_);
}

}  // namespace tav
