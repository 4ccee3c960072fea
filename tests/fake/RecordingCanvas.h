#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tav::fake {

// One call a window made on its canvas. Fields that the call does not use keep their defaults.
struct DrawCall {
    enum class Kind { FillRect, Rectangle, Line, Text, Image, PushClip, PopClip };
    Kind kind = Kind::FillRect;
    RectPx rect;                 // FillRect, Rectangle, Text (its box), Image (its destination), PushClip
    PointPx from, to;            // Line
    int lineWidth = 0;           // Line
    Color color = 0;             // FillRect, Line, Text; the border of a Rectangle
    bool filled = false;         // Rectangle
    Color fill = 0;              // Rectangle, when filled
    Rop2 rop = Rop2::CopyPen;    // Rectangle
    std::string text;            // Text
    FontSpec font;               // Text
    int fontPx = 0;              // Text: the height of the font's characters at the canvas's DPI
    TextAlign align = TextAlign::Left;  // Text
    ImageId image = ImageId::CharmStrip;  // Image
    std::optional<PictureColours> pictureColours;  // Image: nothing for its own colours
    // The intersection of the clips pushed when the call was made; nothing when none was.
    std::optional<RectPx> clip;
};

// A canvas that paints nothing and keeps every call in order, for a window at `dpi`.
class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(int dpi = DefaultDpi) : dpi_(dpi) {}

    void FillRect(RectPx rect, Color color) override;
    void DrawRectangle(RectPx rect, Color border, bool filled, Color fill, Rop2 rop) override;
    void DrawLine(PointPx from, PointPx to, int width, Color color) override;
    void DrawText(RectPx box, std::string_view utf8, const FontSpec& font, Color color, TextAlign align) override;
    void DrawImage(ImageId image, RectPx dest, const std::optional<PictureColours>& colours) override;
    void PushClip(RectPx rect) override;
    // Throws std::logic_error when no clip is pushed: the painting code lost its balance.
    void PopClip() override;

    const std::vector<DrawCall>& Calls() const { return calls_; }
    std::vector<std::string> TextsDrawn() const;
    // The first Text call drawing exactly `text`, or nullptr.
    const DrawCall* FindText(std::string_view text) const;
    int Count(DrawCall::Kind kind) const;
    // Clips pushed and not yet popped.
    int ClipDepth() const { return static_cast<int>(clips_.size()); }

private:
    DrawCall& Record(DrawCall::Kind kind);

    int dpi_;
    std::vector<DrawCall> calls_;
    std::vector<RectPx> clips_;  // each the intersection of itself and those below it
};

}  // namespace tav::fake
