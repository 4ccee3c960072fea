#pragma once
#include <cstdint>

namespace tav {

// A Windows COLORREF: 0x00BBGGRR.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The program lays everything out in twips and converts with a fixed 15 twips per pixel,
// whatever the screen's DPI.
constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(double twips) {
    // Round half away from zero, as the system rounds scaled coordinates.
    const double px = twips / TwipsPerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

struct PointPx {
    int x = 0;
    int y = 0;
    friend bool operator==(const PointPx&, const PointPx&) = default;
};

struct SizePx {
    int width = 0;
    int height = 0;
    friend bool operator==(const SizePx&, const SizePx&) = default;
};

struct RectPx {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RectPx&, const RectPx&) = default;
    bool Contains(PointPx p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
};

// A rectangle in twips as the pixels it covers: each edge rounded on its own, so that neighbours meet.
constexpr RectPx TwipsToPixelRect(int left, int top, int width, int height) {
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return {x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y};
}

}  // namespace tav
