#pragma once
#include <array>

#include "platform/Canvas.h"
#include "settings/BarSettings.h"

namespace tav {

// The symbol fonts offered for the tile glyphs, by IconFontIndex; index 4 is the font named by
// IconFontName.
inline constexpr std::array<const char*, 4> SymbolIconFonts{"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"};
inline constexpr int CustomIconFont = 4;

// The icon font of an index at a size; any index outside 0-4 gives the first. A face that is not
// installed is substituted by the system.
inline FontSpec IconFontFor(int index, double points) {
    if (index == CustomIconFont) return {BarSettings.IconFontName, points};
    const bool known = index >= 0 && index < CustomIconFont;
    return {SymbolIconFonts[static_cast<std::size_t>(known ? index : 0)], points, false, true};
}

}  // namespace tav
