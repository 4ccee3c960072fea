#include "platform/win32/SymbolText.h"

#include <windows.h>

#include <optional>

#include "platform/SymbolCodes.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

constexpr wchar_t PrivateRange = 0xF000;

// The byte of a character in the ANSI code page, where that has one byte for each character.
std::optional<unsigned char> AnsiCode(std::wstring_view character) {
    CPINFO info{};
    if (!::GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1) return std::nullopt;
    const std::string bytes = WideToAnsi(character);
    if (bytes.size() != 1 || AnsiToWide(bytes) != character) return std::nullopt;
    return static_cast<unsigned char>(bytes[0]);
}

}  // namespace

std::wstring SymbolText(std::string_view utf8) {
    const std::wstring wide = Widen(utf8);
    std::wstring mapped;
    mapped.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size();) {
        // Every character with a code lies in the basic plane.
        const bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size();
        const std::wstring_view character(wide.data() + i, pair ? 2 : 1);
        i += character.size();
        std::optional<unsigned char> code;
        if (!pair) code = SymbolCode(static_cast<char32_t>(character[0]));
        if (!pair && !code) code = AnsiCode(character);
        if (code) {
            mapped.push_back(static_cast<wchar_t>(PrivateRange | *code));
        } else {
            mapped += character;
        }
    }
    return mapped;
}

std::string FromSymbolText(std::wstring_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (const wchar_t c : text) {
        const bool code = c >= PrivateRange && c <= PrivateRange + 0xFF;
        wide.push_back(code ? static_cast<wchar_t>(SymbolCharacter(static_cast<unsigned char>(c & 0xFF))) : c);
    }
    return Narrow(wide);
}

}  // namespace tav
