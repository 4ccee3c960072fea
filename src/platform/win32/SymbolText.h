#pragma once
#include <string>
#include <string_view>

namespace tav {

// Text for a control or a call that draws in a symbol font, which maps byte codes: each character
// that has a symbol code (SymbolCodes.h) goes as that code b in the font's private range (U+F000 + b).
// So does a character that is one byte b in a single-byte ANSI code page other than Windows-1252:
// a glyph taken from the icon list when it showed that code page ("Α", 0xC1 in Greek). Any other
// character goes as it is, so that no text is lost.
std::wstring SymbolText(std::string_view utf8);
// And back: each code of the private range as its character in Windows-1252.
std::string FromSymbolText(std::wstring_view text);

}  // namespace tav
