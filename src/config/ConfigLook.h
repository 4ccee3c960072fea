#pragma once
#include <string>

#include "platform/Canvas.h"
#include "settings/BarSettings.h"

namespace tav::config {

constexpr Color White = 0x00FFFFFF;
constexpr Color Black = 0x00000000;
constexpr Color DesignBackColor = 0x00B8581B;
constexpr Color GlyphBoxColor = 0x00111111;

// Widths of the window while it grows and once open.
constexpr int StartWidth = 4000;
constexpr int OpenWidth = 5175;
constexpr int OpenWidthPx = OpenWidth / TwipsPerPixel;
// Where the frames end, and how far beside it they start.
constexpr int Big1Left = 600;
constexpr int Big2Left = 120;
constexpr int Big3Left = 600;
constexpr int SlideDistance = 800;

constexpr int RowPitch = 840;
constexpr int RowHeight = 735;

// The text of the running language: English exactly when the locale language is English.
inline std::string Text(const char* english, const char* spanish) { return IsEnglish() ? english : spanish; }

inline FontSpec SegoeUi(double points) { return {"Segoe UI", points}; }

}  // namespace tav::config
