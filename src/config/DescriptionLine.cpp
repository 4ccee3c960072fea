#include "config/DescriptionLine.h"

#include "config/ConfigLook.h"

namespace tav::config {

namespace {

constexpr int GrowStartLeft = 2400;
constexpr int GrowStartWidth = 135;
constexpr int FullLeft = 480;
constexpr int Step = 240;

}  // namespace

DescriptionLine::DescriptionLine(Frame& frame, Timers& timers, const std::string& designCaption)
    : line_(frame), growTimer_(timers, 20, true) {
    line_.Move(FullLeft, 2280, 3975, 375);
    line_.SetCaption(designCaption);
    line_.SetFont(SegoeUi(12.75));
    line_.SetAlignment(TextAlign::Center);
    line_.SetForeColor(White);
    line_.SetBackColor(DesignBackColor);
    line_.MouseMove = [this](const MouseArgs&) { Clear(); };
    growTimer_.OnTick = [this] { Grow(); };
}

void DescriptionLine::Grow() {
    if (line_.Left() <= FullLeft) return;
    line_.SetLeft(line_.Left() - Step);
    line_.SetWidth(line_.Width() + 2 * Step);
}

void DescriptionLine::Show(DescriptionId id, const std::string& text) {
    line_.SetCaption(text);
    if (id != shown_) {
        line_.SetLeft(GrowStartLeft);
        line_.SetWidth(GrowStartWidth);
    }
    shown_ = id;
}

void DescriptionLine::Clear() { line_.SetCaption(""); }

void DescriptionLine::PaintWindowColour(const WindowColours& colours) {
    line_.SetBackColor(colours.back);
    line_.SetForeColor(colours.highContrast ? colours.highContrast->grayText : colours.ink);
}

}  // namespace tav::config
