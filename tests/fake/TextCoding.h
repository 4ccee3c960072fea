#pragma once
#include <string>
#include <string_view>

namespace tav::fake {

// Windows-1252 as MultiByteToWideChar reads it: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value.
char32_t Cp1252ToUnicode(unsigned char byte);
std::string Cp1252ToUtf8(std::string_view ansi);
// Characters the code page lacks, and bytes that are not UTF-8, become "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The code points of UTF-8 text; each byte that starts no valid sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);

// Names of files and fonts compare as Windows compares them (ASCII letters only, enough here).
std::string LowerAscii(std::string text);
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tav::fake
