#include "platform/win32/Win32Canvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/PictureScales.h"

namespace tav {

namespace {

RECT ToRect(RectPx r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

UINT AlignFlag(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return DT_CENTER;
        case TextAlign::Right: return DT_RIGHT;
        case TextAlign::Left: break;
    }
    return DT_LEFT;
}

}  // namespace

Win32Canvas::Win32Canvas(HDC dc, int dpi, FontCache& fonts, Pictures& pictures) noexcept
    : dc_(dc), before_(SaveDcState(dc)), dpi_(dpi), fonts_(fonts), pictures_(pictures) {
    ::SetBkMode(dc_, TRANSPARENT);
}

void Win32Canvas::FillRect(RectPx rect, Color color) {
    const RECT r = ToRect(rect);
    ::SetDCBrushColor(dc_, color);
    ::FillRect(dc_, &r, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void Win32Canvas::DrawRectangle(RectPx rect, Color border, bool filled, Color fill, Rop2 rop) {
    ::SetROP2(dc_, static_cast<int>(rop));
    ::SetDCPenColor(dc_, border);
    ::SetDCBrushColor(dc_, fill);
    const SelectGuard pen = Select(dc_, ::GetStockObject(DC_PEN));
    const SelectGuard brush = Select(dc_, ::GetStockObject(filled ? DC_BRUSH : NULL_BRUSH));
    ::Rectangle(dc_, rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
}

void Win32Canvas::DrawLine(PointPx from, PointPx to, int width, Color color) {
    ::SetROP2(dc_, R2_COPYPEN);
    const GdiObject<HPEN> pen(::CreatePen(PS_SOLID, width, color));
    if (!pen) return;
    const SelectGuard select = Select(dc_, pen.get());
    ::MoveToEx(dc_, from.x, from.y, nullptr);
    ::LineTo(dc_, to.x, to.y);
}

void Win32Canvas::DrawText(RectPx box, std::string_view utf8, const FontSpec& font, Color color, TextAlign align) {
    const HFONT handle = fonts_.Get(font, dpi_);
    if (!handle) return;
    const SelectGuard select = Select(dc_, handle);
    const std::wstring text = TextForSelectedFont(dc_, utf8);
    if (text.empty() || text.size() > INT_MAX) return;
    ::SetTextColor(dc_, color);
    RECT r = ToRect(box);
    ::DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r, DT_WORDBREAK | DT_NOPREFIX | AlignFlag(align));
}

void Win32Canvas::DrawImage(ImageId image, RectPx dest, const std::optional<PictureColours>& colours) {
    if (dest.width <= 0 || dest.height <= 0) return;
    switch (image) {
        case ImageId::CharmStrip: DrawCharmStrip(dest, colours); break;
        case ImageId::AppIcon: DrawAppIcon(dest); break;
    }
}

void Win32Canvas::DrawCharmStrip(RectPx dest, const std::optional<PictureColours>& colours) {
    const HBITMAP strip = pictures_.CharmStrip(PictureScaleFor(dpi_));
    BITMAP info{};
    if (!strip || !::GetObjectW(strip, sizeof info, &info)) return;
    const MemoryDc source = CreateMemoryDc(dc_);
    if (!source) return;
    const SelectGuard select = Select(source.get(), strip);
    // Drawn as it is where it fits the place exactly or is smaller (a rounding pixel, or a scale
    // beyond the largest picture): a picture is never stretched up.
    const bool larger = info.bmWidth >= dest.width && info.bmHeight >= dest.height;
    if (!larger || (info.bmWidth == dest.width && info.bmHeight == dest.height)) {
        const RectPx drawn{dest.left, dest.top, std::min<int>(dest.width, info.bmWidth),
                           std::min<int>(dest.height, info.bmHeight)};
        ::BitBlt(dc_, drawn.left, drawn.top, drawn.width, drawn.height, source.get(), 0, 0, SRCCOPY);
        if (colours) Recolour(drawn, *colours);
        return;
    }
    ::SetStretchBltMode(dc_, HALFTONE);
    ::SetBrushOrgEx(dc_, 0, 0, nullptr);
    ::StretchBlt(dc_, dest.left, dest.top, dest.width, dest.height, source.get(), 0, 0, info.bmWidth, info.bmHeight,
                 SRCCOPY);
    if (colours) Recolour(dest, *colours);
}

// The strip is white on the bar's own dark grey; each pixel's lightness above that grey says how much
// of the drawing it holds, so the soft edges stay soft in the new colours.
void Win32Canvas::Recolour(RectPx dest, PictureColours colours) {
    constexpr int StripBack = 17;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = dest.width;
    info.bmiHeader.biHeight = -dest.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const GdiObject<HBITMAP> copy(::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const MemoryDc memory = CreateMemoryDc(dc_);
    if (!copy || !memory || !bits) return;
    const SelectGuard select = Select(memory.get(), copy.get());
    if (!::BitBlt(memory.get(), 0, 0, dest.width, dest.height, dc_, dest.left, dest.top, SRCCOPY)) return;
    ::GdiFlush();
    const auto blend = [](int back, int ink, int share) { return back + (ink - back) * share / (255 - StripBack); };
    auto* pixel = static_cast<std::uint8_t*>(bits);  // blue, green, red, unused
    for (long n = static_cast<long>(dest.width) * dest.height; n > 0; --n, pixel += 4) {
        const int light = std::max({pixel[0], pixel[1], pixel[2]});
        const int share = std::clamp(light - StripBack, 0, 255 - StripBack);
        pixel[0] = static_cast<std::uint8_t>(blend(GetBValue(colours.back), GetBValue(colours.ink), share));
        pixel[1] = static_cast<std::uint8_t>(blend(GetGValue(colours.back), GetGValue(colours.ink), share));
        pixel[2] = static_cast<std::uint8_t>(blend(GetRValue(colours.back), GetRValue(colours.ink), share));
    }
    ::BitBlt(dc_, dest.left, dest.top, dest.width, dest.height, memory.get(), 0, 0, SRCCOPY);
}

void Win32Canvas::DrawAppIcon(RectPx dest) {
    if (const HICON icon = pictures_.AppIcon(dest.width, dest.height)) {
        ::DrawIconEx(dc_, dest.left, dest.top, icon, dest.width, dest.height, 0, nullptr, DI_NORMAL);
    }
}

void Win32Canvas::PushClip(RectPx rect) {
    if (!::SaveDC(dc_)) return;
    ++clipDepth_;
    ::IntersectClipRect(dc_, rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
}

void Win32Canvas::PopClip() {
    if (clipDepth_ == 0) return;
    --clipDepth_;
    ::RestoreDC(dc_, -1);
}

}  // namespace tav
