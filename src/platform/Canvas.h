#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace tav {

// A font as the windows ask for it; the system may substitute another face.
struct FontSpec {
    std::string face;
    double points = 8.25;
    bool bold = false;
    // Symbol fonts map byte codes, not Unicode characters: the text is drawn so that the font
    // receives the ANSI byte of each character.
    bool symbol = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The height of a font's characters in pixels of a window at `dpi` (a point is 1/72 inch).
inline int FontHeightPx(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

// The raster operations the windows draw rectangles with (the values of R2_*).
enum class Rop2 : int {
    CopyPen = 13,     // the pen's colour replaces the screen
    MergePen = 15,    // pen OR screen: lightens what lies beneath
    MaskPenNot = 5,   // pen AND NOT screen: a white pen inverts what lies beneath
};

enum class TextAlign { Left, Center, Right };

// The pictures compiled into the program.
enum class ImageId { CharmStrip, AppIcon };

// Two colours a picture drawn in white on its own background takes in place of its own: `back` for the
// background, `ink` for the drawing, and their blends for its soft edges.
struct PictureColours {
    Color back = 0;
    Color ink = 0;
    friend bool operator==(const PictureColours&, const PictureColours&) = default;
};

// What a window paints on. Coordinates are client pixels; fonts are made at the window's DPI.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillRect(RectPx rect, Color color) = 0;
    // A rectangle outlined with `border` and, when `filled`, filled with `fill`, drawn with `rop`.
    virtual void DrawRectangle(RectPx rect, Color border, bool filled, Color fill, Rop2 rop) = 0;
    virtual void DrawLine(PointPx from, PointPx to, int width, Color color) = 0;
    // Text broken at words to fit the box's width, without mnemonic processing.
    virtual void DrawText(RectPx box, std::string_view utf8, const FontSpec& font, Color color, TextAlign align) = 0;
    // In its own colours, or in `colours` (the charm strip; the program icon keeps its own).
    virtual void DrawImage(ImageId image, RectPx dest, const std::optional<PictureColours>& colours) = 0;
    // Painting is limited to the intersection of all pushed clips.
    virtual void PushClip(RectPx rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace tav
