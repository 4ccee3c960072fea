#pragma once
#include <cstdint>
#include <string>

#include "config/SettingsHost.h"
#include "config/WindowColours.h"
#include "platform/Canvas.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"

namespace tav::config {

constexpr Color GlyphBoxColor = 0x00111111;

// Widths of the window while it grows and once open.
constexpr int StartWidth = 4000;
constexpr int OpenWidth = 5175;
// Where the frames end, and how far beside it they start.
constexpr int RowsFrameLeft = 600;
constexpr int OptionsFrameLeft = 120;
constexpr int PowerFrameLeft = 600;
constexpr int SlideDistance = 800;
// The opening's steps, one a tick of 10 ms: the width's, and the frames' slide.
constexpr int WidthStep = 200;
constexpr int SlideStep = 50;

constexpr int RowPitch = 840;
constexpr int RowHeight = 735;

inline FontSpec SegoeUi(double points) { return {"Segoe UI", points}; }

// The outline the window draws around its buttons, boxes and strips, white until the window paints its ink.
inline void MakeBorder(Shape& shape, int left, int top, int width, int height) {
    shape.Move(left, top, width, height);
    shape.SetBorderColor(White);
}

// A button the window draws: text in the window's ink on its colour, its back colour only while pressed.
void MakeButton(Label& label, int left, int top, int width, const std::string& caption, double points);

// A text box of the window's ink on the window colour.
void MakeBox(TextBox& box, int left, int top, int width, int height);

// Presses and releases on the option buttons, power buttons and colour buttons show the button's back
// colour while the button is held, with black text (white on a dark back colour) (in high contrast, text of the highlight colour); the
// release gives it back the window's ink.
void WirePressLook(Label& label, const SettingsHost& host);

// The three byte values of a 0x00BBGGRR colour, split as the settings window shows them.
struct ColorParts {
    int red = 0, green = 0, blue = 0;
};
inline ColorParts SplitColor(Color color) {
    const auto c = static_cast<std::int64_t>(color);
    const auto blue = c / 65536;
    const auto green = (c - 65536 * blue) / 256;
    return {static_cast<int>(c - 65536 * blue - 256 * green), static_cast<int>(green), static_cast<int>(blue)};
}

}  // namespace tav::config
