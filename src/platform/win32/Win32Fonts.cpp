#include "platform/win32/Win32Services.h"

#include <climits>
#include <string>

#include "platform/win32/Gdi.h"
#include "platform/win32/Wide.h"

namespace tav {

std::string Win32Fonts::ResolvedFace(const FontSpec& font) {
    const HFONT handle = cache_.Get(font);
    const MemoryDc dc;
    if (!handle || !dc.Get()) return {};
    const SelectGuard select(dc.Get(), handle);
    wchar_t face[LF_FACESIZE] = {};
    if (::GetTextFaceW(dc.Get(), LF_FACESIZE, face) <= 0) return {};
    face[LF_FACESIZE - 1] = L'\0';
    return Narrow(face);
}

SizePx Win32Fonts::MeasureText(const FontSpec& font, std::string_view utf8) {
    const HFONT handle = cache_.Get(font);
    const MemoryDc dc;
    if (!handle || !dc.Get()) return {};
    const SelectGuard select(dc.Get(), handle);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.Get(), &metrics);
    const std::wstring text = TextForSelectedFont(dc.Get(), utf8);
    SIZE extent{};
    if (!text.empty() && text.size() <= INT_MAX) {
        ::GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
    // An empty text is still one line high.
    return {extent.cx, metrics.tmHeight};
}

bool Win32Fonts::AddPrivateFont(const std::string& path) {
    return ::AddFontResourceExW(Widen(path).c_str(), FR_PRIVATE, nullptr) > 0;
}

}  // namespace tav
