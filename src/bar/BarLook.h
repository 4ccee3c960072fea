#pragma once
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

}  // namespace tav::bar
