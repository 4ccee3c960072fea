#include "fake/RecordingCanvas.h"

#include <algorithm>
#include <stdexcept>

namespace tav::fake {

namespace {
RectPx Intersect(RectPx a, RectPx b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace

DrawCall& RecordingCanvas::Record(DrawCall::Kind kind) {
    DrawCall& call = calls_.emplace_back();
    call.kind = kind;
    if (!clips_.empty()) call.clip = clips_.back();
    return call;
}

void RecordingCanvas::FillRect(RectPx rect, Color color) {
    DrawCall& call = Record(DrawCall::Kind::FillRect);
    call.rect = rect;
    call.color = color;
}

void RecordingCanvas::DrawRectangle(RectPx rect, Color border, bool filled, Color fill, Rop2 rop) {
    DrawCall& call = Record(DrawCall::Kind::Rectangle);
    call.rect = rect;
    call.color = border;
    call.filled = filled;
    call.fill = fill;
    call.rop = rop;
}

void RecordingCanvas::DrawLine(PointPx from, PointPx to, int width, Color color) {
    DrawCall& call = Record(DrawCall::Kind::Line);
    call.from = from;
    call.to = to;
    call.lineWidth = width;
    call.color = color;
}

void RecordingCanvas::DrawText(RectPx box, std::string_view utf8, const FontSpec& font, Color color,
                               TextAlign align) {
    DrawCall& call = Record(DrawCall::Kind::Text);
    call.rect = box;
    call.text = std::string(utf8);
    call.font = font;
    call.fontPx = FontHeightPx(font.points, dpi_);
    call.color = color;
    call.align = align;
}

void RecordingCanvas::DrawImage(ImageId image, RectPx dest, const std::optional<PictureColours>& colours) {
    DrawCall& call = Record(DrawCall::Kind::Image);
    call.image = image;
    call.rect = dest;
    call.pictureColours = colours;
}

void RecordingCanvas::PushClip(RectPx rect) {
    Record(DrawCall::Kind::PushClip).rect = rect;
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
}

void RecordingCanvas::PopClip() {
    if (clips_.empty()) throw std::logic_error("RecordingCanvas::PopClip without a pushed clip");
    clips_.pop_back();
    Record(DrawCall::Kind::PopClip);
}

std::vector<std::string> RecordingCanvas::TextsDrawn() const {
    std::vector<std::string> texts;
    for (const DrawCall& call : calls_) {
        if (call.kind == DrawCall::Kind::Text) texts.push_back(call.text);
    }
    return texts;
}

const DrawCall* RecordingCanvas::FindText(std::string_view text) const {
    const auto it = std::find_if(calls_.begin(), calls_.end(), [&](const DrawCall& call) {
        return call.kind == DrawCall::Kind::Text && call.text == text;
    });
    return it == calls_.end() ? nullptr : &*it;
}

int RecordingCanvas::Count(DrawCall::Kind kind) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const DrawCall& call) { return call.kind == kind; }));
}

}  // namespace tav::fake
