#include "platform/win32/FontCache.h"

#include "platform/win32/SymbolText.h"
#include "platform/win32/Wide.h"

namespace tav {

GdiObject<HFONT> CreateFontFor(const FontSpec& request, int dpi) {
    LOGFONTW font{};
    // Negative: the height of the characters, not of the cell.
    font.lfHeight = -FontHeightPx(request.points, dpi);
    font.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = request.symbol ? SYMBOL_CHARSET : DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = Widen(request.face);
    // A face name longer than the field is cut; the last place stays the terminating zero.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return GdiObject<HFONT>(::CreateFontIndirectW(&font));
}

namespace {

// A settings window that lists every installed font could otherwise grow the cache without end;
// fonts are only selected for the length of one call, so dropping them all is safe.
constexpr size_t MaxCachedFonts = 64;

}  // namespace

HFONT FontCache::Get(const FontSpec& request, int dpi) {
    const Key key{request, dpi};
    for (const auto& [cached, font] : fonts_) {
        if (cached == key) return font.get();
    }
    GdiObject<HFONT> font = CreateFontFor(request, dpi);
    if (!font) return nullptr;
    if (fonts_.size() >= MaxCachedFonts) fonts_.clear();
    fonts_.emplace_back(key, std::move(font));
    return fonts_.back().second.get();
}

std::shared_ptr<const GdiObject<HFONT>> FontCache::Shared(const FontSpec& request, int dpi) {
    std::erase_if(shared_, [](const auto& entry) { return entry.second.expired(); });
    const Key key{request, dpi};
    for (const auto& [made, font] : shared_) {
        if (made == key) return font.lock();
    }
    auto font = std::make_shared<const GdiObject<HFONT>>(CreateFontFor(request, dpi));
    if (!*font) return nullptr;
    shared_.emplace_back(key, font);
    return font;
}

std::wstring TextForSelectedFont(HDC dc, std::string_view utf8) {
    if (::GetTextCharset(dc) != SYMBOL_CHARSET) return Widen(utf8);
    return SymbolText(utf8);
}

}  // namespace tav
