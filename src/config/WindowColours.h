#pragma once
#include <optional>

#include "platform/Desktop.h"
#include "platform/Geometry.h"

namespace tav::config {

constexpr Color White = 0x00FFFFFF;
constexpr Color Black = 0x00000000;
// The ink on a light window colour.
constexpr Color NearBlack = 0x00202020;
constexpr Color DesignBackColor = 0x00B8581B;

// The colours the settings window paints with: its background, and the ink of its texts and borders.
// While high contrast is on they are the system's window and text colours, and the parts with looks of
// their own (the glyph boxes, a pressed button, the lines, the description) take the system's too.
struct WindowColours {
    Color back = DesignBackColor;
    Color ink = White;
    std::optional<SystemColours> highContrast;
    friend bool operator==(const WindowColours&, const WindowColours&) = default;
};

// White, or near-black where that contrasts more with `back` (by relative luminance), so that every
// text and border stays readable whatever colour the user gives the window.
Color InkOn(Color back);

}  // namespace tav::config
