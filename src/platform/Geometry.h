#pragma once
#include <cstdint>

namespace tav {

// A Windows COLORREF: 0x00BBGGRR.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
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

constexpr int TwipsPerInch = 1440;
// The 100 % display scale, where a pixel is 15 twips.
constexpr int DefaultDpi = 96;

// How a window's twips become pixels: through the DPI of the monitor it is on, 1440 / DPI twips a pixel.
struct Scale {
    int dpi = DefaultDpi;

    constexpr int Px(double twips) const {
        // Round half away from zero, as the system rounds scaled coordinates.
        const double px = twips * dpi / TwipsPerInch;
        return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
    }
    // A length the layout gives in pixels at the 100 % scale (a pen's width), at this scale; never
    // thinner than one pixel.
    constexpr int FromDefaultPx(int px) const {
        const int scaled = (px * dpi + DefaultDpi / 2) / DefaultDpi;
        return scaled < 1 ? 1 : scaled;
    }
    constexpr int Tw(int px) const {
        const double tw = static_cast<double>(px) * TwipsPerInch / dpi;
        return static_cast<int>(tw < 0 ? tw - 0.5 : tw + 0.5);
    }
    // A rectangle in twips as the pixels it covers: each edge rounded on its own, so that neighbours meet.
    constexpr RectPx PxRect(int left, int top, int width, int height) const {
        const int x = Px(left);
        const int y = Px(top);
        return {x, y, Px(left + width) - x, Px(top + height) - y};
    }
    friend bool operator==(const Scale&, const Scale&) = default;
};

// The scale a window has before it knows its monitor.
constexpr Scale DefaultScale{DefaultDpi};

}  // namespace tav
