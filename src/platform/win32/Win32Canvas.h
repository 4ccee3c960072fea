#pragma once
#include <windows.h>

#include "platform/Canvas.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Pictures.h"

namespace tav {

// Paints with GDI on a device context the caller owns (the back buffer of a WM_PAINT), for a window
// at `dpi`: its fonts and pictures are those for that DPI. The drawing state changed here, the clips
// pushed and not popped too, is the canvas's: the context is as it was when the canvas goes.
class Win32Canvas final : public Canvas {
public:
    Win32Canvas(HDC dc, int dpi, FontCache& fonts, Pictures& pictures) noexcept;
    Win32Canvas(const Win32Canvas&) = delete;
    Win32Canvas& operator=(const Win32Canvas&) = delete;

    void FillRect(RectPx rect, Color color) override;
    void DrawRectangle(RectPx rect, Color border, bool filled, Color fill, Rop2 rop) override;
    void DrawLine(PointPx from, PointPx to, int width, Color color) override;
    void DrawText(RectPx box, std::string_view utf8, const FontSpec& font, Color color, TextAlign align) override;
    void DrawImage(ImageId image, RectPx dest, const std::optional<PictureColours>& colours) override;
    void PushClip(RectPx rect) override;
    void PopClip() override;

private:
    void DrawCharmStrip(RectPx dest, const std::optional<PictureColours>& colours);
    // Draws what lies in `dest` again in `colours`, the background's darkness read as back, white as ink.
    void Recolour(RectPx dest, PictureColours colours);
    void DrawAppIcon(RectPx dest);

    HDC dc_;
    SavedDcState before_;
    int dpi_;
    FontCache& fonts_;
    Pictures& pictures_;
    int clipDepth_ = 0;
};

}  // namespace tav
