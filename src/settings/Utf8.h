#pragma once
#include <string>
#include <string_view>

namespace tav {

struct Utf8Check {
    bool wellFormed = true;   // every byte belongs to a well-formed sequence
    bool beyondAscii = false; // of well-formed text: at least one sequence is longer than one byte
};

// No byte from 0x80 on.
bool IsAscii(std::string_view text);

// Well-formed as Unicode defines it: no stray continuation byte, no overlong form, no surrogate,
// nothing past U+10FFFF, no sequence cut short.
Utf8Check CheckUtf8(std::string_view text);

// The text with each byte that starts no well-formed sequence replaced by U+FFFD.
std::string WellFormedUtf8(std::string_view text);

}  // namespace tav
