#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/win32/Gdi.h"

namespace tav {

// The fonts the windows ask for, created once each for every DPI they are asked at: a font's points
// become pixels at the DPI of the window it is drawn in.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null only when the system cannot create any font for the request.
    HFONT Get(const FontSpec& request, int dpi);
    // A font that controls keep selected: shared by all that ask for the same, and deleted when the
    // last of them lets it go. Null only when the system cannot create it.
    std::shared_ptr<const GdiObject<HFONT>> Shared(const FontSpec& request, int dpi);

private:
    struct Key {
        FontSpec font;
        int dpi;
        friend bool operator==(const Key&, const Key&) = default;
    };
    std::vector<std::pair<Key, GdiObject<HFONT>>> fonts_;
    std::vector<std::pair<Key, std::weak_ptr<const GdiObject<HFONT>>>> shared_;
};

// A new font for the request at `dpi`, owned by the caller.
GdiObject<HFONT> CreateFontFor(const FontSpec& request, int dpi);

// The text as the font selected into `dc` should receive it: SymbolText for a symbol font, which
// maps byte codes; other fonts get the text as Unicode.
std::wstring TextForSelectedFont(HDC dc, std::string_view utf8);

}  // namespace tav
