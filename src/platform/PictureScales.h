#pragma once
#include <array>
#include <cstddef>

#include "platform/Geometry.h"

namespace tav {

// The display scales, in percent, that the program's pictures are drawn at.
inline constexpr std::array<int, 5> PictureScales{100, 125, 150, 175, 200};

// Which of them a window at `dpi` draws: the one for its scale, else the nearest larger one (drawn
// scaled down), and the largest beyond them all. A picture is never stretched up.
constexpr std::size_t PictureScaleFor(int dpi) {
    for (std::size_t i = 0; i < PictureScales.size(); ++i) {
        if (PictureScales[i] * DefaultDpi >= dpi * 100) return i;
    }
    return PictureScales.size() - 1;
}

}  // namespace tav
