#pragma once
#include <optional>
#include <string>

namespace tav {

// A symbol font (Webdings, Wingdings, the program's own) draws byte codes, not characters. The program
// holds a glyph as the character of its code in Windows-1252, on every system whatever its ANSI code
// page (with "Use Unicode UTF-8" that is UTF-8, which has no character for a lone byte from 0x80 on), so
// that the icon list, the settings file, the glyph boxes and the bar agree on each of the 256 codes.

// The character of a code. The five codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same value, as Windows reads them.
char32_t SymbolCharacter(unsigned char code);
// The same as UTF-8.
std::string SymbolCharacterText(unsigned char code);
// The code of a character, or nothing for a character the code page lacks.
std::optional<unsigned char> SymbolCode(char32_t character);

}  // namespace tav
