#include "platform/SymbolCodes.h"

namespace tav {

namespace {

// Codes 0x80-0x9F; every other code is the character of the same value.
constexpr char32_t HighCodes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

char32_t SymbolCharacter(unsigned char code) {
    return code >= 0x80 && code < 0xA0 ? HighCodes[code - 0x80] : static_cast<char32_t>(code);
}

std::string SymbolCharacterText(unsigned char code) {
    // Every character of the code page lies below U+10000.
    const char32_t c = SymbolCharacter(code);
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

std::optional<unsigned char> SymbolCode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<unsigned char>(character);
    for (unsigned char i = 0; i < 32; ++i) {
        if (HighCodes[i] == character) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace tav
