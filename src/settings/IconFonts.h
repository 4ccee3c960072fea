#pragma once
#include <array>
#include <string>

#include "platform/Canvas.h"

namespace tav {

// The symbol fonts offered for the tile glyphs, by IconFontIndex; index 4 is the font named by
// IconFontName.
inline constexpr std::array<const char*, 4> SymbolIconFonts{"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"};
inline constexpr int CustomIconFont = 4;

// The icon font of an index at a size, the font named `customName` for index 4; any index outside
// 0-4 gives the first. A face that is not installed is substituted by the system.
inline FontSpec IconFontFor(int index, const std::string& customName, double points) {
    if (index == CustomIconFont) return {customName, points};
    const bool known = index >= 0 && index < CustomIconFont;
    return {SymbolIconFonts[static_cast<std::size_t>(known ? index : 0)], points, false, true};
}

// `font` at its own size in the face and character set of `face`.
inline FontSpec InFaceOf(FontSpec font, const FontSpec& face) {
    font.face = face.face;
    font.symbol = face.symbol;
    return font;
}

// The first icon font, which every glyph starts in before the settings are applied.
inline FontSpec FirstIconFont(double points) { return IconFontFor(0, {}, points); }

}  // namespace tav
