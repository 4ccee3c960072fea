#include "settings/Utf8.h"

#include <cstdint>
#include <cstring>

namespace tav {

namespace {

// Where the first byte from 0x80 on lies at or after `from`, or the text's size when none does. A
// settings file is mostly ASCII, and may be long: 32 bytes are tried at a time, then 8, then one.
std::size_t AsciiUpTo(std::string_view text, std::size_t from) {
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    constexpr std::size_t Word = sizeof HighBits;
    const auto highBitsOf = [&](std::size_t at, std::size_t words) {
        std::uint64_t any = 0;
        for (std::size_t i = 0; i < words; ++i) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at + i * Word, Word);
            any |= word;
        }
        return any & HighBits;
    };
    std::size_t at = from;
    while (text.size() - at >= 4 * Word && !highBitsOf(at, 4)) at += 4 * Word;
    while (text.size() - at >= Word && !highBitsOf(at, 1)) at += Word;
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

// The length of the well-formed sequence at `at`, or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The range of the second byte keeps out overlong forms, surrogates and code points past U+10FFFF.
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

bool IsAscii(std::string_view text) { return AsciiUpTo(text, 0) == text.size(); }

Utf8Check CheckUtf8(std::string_view text) {
    Utf8Check check;
    // Between the runs of ASCII, each byte from 0x80 on must start a sequence of two bytes or more.
    for (std::size_t i = AsciiUpTo(text, 0); i < text.size(); i = AsciiUpTo(text, i)) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return {false, check.beyondAscii};
        check.beyondAscii = true;
        i += length;
    }
    return check;
}

std::string WellFormedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace tav
