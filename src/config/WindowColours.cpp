#include "config/WindowColours.h"

#include <algorithm>
#include <cmath>

namespace tav::config {

namespace {

// The relative luminance of a 0x00BBGGRR colour as sRGB weighs its parts: 0 for black, 1 for white.
double Luminance(Color colour) {
    const auto linear = [](Color part) {
        const double c = static_cast<double>(part & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour >> 16);
}

// How far apart two luminances stand, from 1 (not at all) to 21 (black against white).
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

Color InkOn(Color back) {
    const double l = Luminance(back);
    return Contrast(l, Luminance(White)) >= Contrast(l, Luminance(NearBlack)) ? White : NearBlack;
}

}  // namespace tav::config
