#pragma once
#include <optional>

#include "platform/Canvas.h"
#include "platform/Desktop.h"
#include "platform/Geometry.h"

namespace tav::bar {

// Sizes in twips shared by the bar's layout, its animations and its buttons.
constexpr int CellHeight = 1500;
constexpr int ButtonWidth = 1590;
// The bar is this wide while it is open, closing or opening, and a sliver narrower than a pixel
// while it is closed; its width alone tells the two apart.
constexpr int OpenWidth = 1590;
constexpr int ClosedWidth = 1;

// The looks of the tiles and charms.
constexpr Color HoverColor = Rgb(50, 50, 50);
constexpr Color PressedColor = Rgb(60, 60, 60);
constexpr Color TileShapeColor = Rgb(30, 30, 30);
constexpr Color CharmShapeColor = Rgb(50, 50, 50);
constexpr Color CharmPressedColor = Rgb(70, 70, 70);
// The keyboard focus: an outline inside the focused button, white where the hover is grey.
constexpr Color FocusMarkColor = Rgb(255, 255, 255);
constexpr int FocusMarkWidth = 2;    // pixels at 100 %
constexpr int FocusMarkInset = 60;   // twips
constexpr Color BarBack = Rgb(17, 17, 17);
constexpr Color CaptionGrey = Rgb(180, 180, 180);
constexpr Color TileCaptionGrey = Rgb(160, 160, 160);

// What the bar paints with: its own dark look, or the system's colours while high contrast is on. The
// user's glyph and logo colours stay in the settings either way.
struct BarColours {
    Color back = BarBack;
    Color charmCaption = CaptionGrey;
    Color tileCaption = TileCaptionGrey;
    // A glyph's background under the pointer and while pressed.
    Color hover = HoverColor;
    Color pressed = PressedColor;
    // Merged over a button's cell while pressed, and a charm's under the pointer; black merges nothing.
    Color tileShape = TileShapeColor;
    Color charmShape = CharmShapeColor;
    Color charmPressed = CharmPressedColor;
    Color focusMark = FocusMarkColor;
    // In high contrast: the one colour of every glyph, the Start logo and the charm pictures, in place of
    // the user's and the pictures' own; and the colour of the frame that shows the button under the
    // pointer or pressed, where the merged shapes would not show on a light window. A charm's shape is
    // that frame then.
    std::optional<Color> ink;
    std::optional<Color> hoverFrame;
    std::optional<PictureColours> charmPictures;
};

inline BarColours BarColoursFor(const std::optional<SystemColours>& highContrast) {
    if (!highContrast) return {};
    const SystemColours& c = *highContrast;
    constexpr Color NoMerge = Rgb(0, 0, 0);
    return {.back = c.window,
            .charmCaption = c.windowText,
            .tileCaption = c.windowText,
            .hover = c.window,
            .pressed = c.window,
            .tileShape = NoMerge,
            .charmShape = c.highlight,
            .charmPressed = c.highlight,
            .focusMark = c.windowText,
            .ink = c.windowText,
            .hoverFrame = c.highlight,
            .charmPictures = PictureColours{c.window, c.windowText}};
}

}  // namespace tav::bar
