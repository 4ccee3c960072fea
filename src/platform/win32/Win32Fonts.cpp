#include "platform/win32/Win32Services.h"

#include <climits>
#include <string>

#include "platform/win32/Gdi.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

int CALLBACK FamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // the first one is enough
}

}  // namespace

std::string Win32Fonts::ResolvedFace(const FontSpec& font) {
    // The face the system picks does not depend on the size.
    const HFONT handle = cache_.Get(font, DefaultDpi);
    const MemoryDc dc = CreateMemoryDc();
    if (!handle || !dc) return {};
    const SelectGuard select = Select(dc.get(), handle);
    wchar_t face[LF_FACESIZE] = {};
    if (::GetTextFaceW(dc.get(), LF_FACESIZE, face) <= 0) return {};
    face[LF_FACESIZE - 1] = L'\0';
    return Narrow(face);
}

SizePx Win32Fonts::MeasureText(const FontSpec& font, std::string_view utf8, int dpi) {
    const HFONT handle = cache_.Get(font, dpi);
    const MemoryDc dc = CreateMemoryDc();
    if (!handle || !dc) return {};
    const SelectGuard select = Select(dc.get(), handle);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.get(), &metrics);
    const std::wstring text = TextForSelectedFont(dc.get(), utf8);
    SIZE extent{};
    if (!text.empty() && text.size() <= INT_MAX) {
        ::GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
    // An empty text is still one line high.
    return {extent.cx, metrics.tmHeight};
}

bool Win32Fonts::AddPrivateFont(const std::string& path) {
    return ::AddFontResourceExW(Widen(path).c_str(), FR_PRIVATE, nullptr) > 0;
}

bool Win32Fonts::IsInstalled(const std::string& face) {
    const std::wstring name = Widen(face);
    // An empty face would list every family; a longer one than a LOGFONT holds names none.
    if (name.empty() || name.size() >= LF_FACESIZE) return false;
    const MemoryDc dc = CreateMemoryDc();
    if (!dc) return false;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    name.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    ::EnumFontFamiliesExW(dc.get(), &wanted, FamilyFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace tav
