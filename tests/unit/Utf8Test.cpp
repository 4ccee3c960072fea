#include "settings/Utf8.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

struct Utf8Case {
    const char* what;
    std::string text;
    bool wellFormed;
    bool beyondAscii;
    std::string replaced;  // WellFormedUtf8
};

TEST(Utf8, TellsWellFormedTextAndReplacesEachByteThatStartsNoSequence) {
    const std::string bad = "\xEF\xBF\xBD";
    const Utf8Case cases[] = {
        {"empty", "", true, false, ""},
        {"ASCII", "Music 1", true, false, "Music 1"},
        {"two bytes", "M\xC3\xBAsica", true, true, "M\xC3\xBAsica"},
        {"three bytes", "\xE2\x82\xAC", true, true, "\xE2\x82\xAC"},
        {"four bytes, the last code point", "\xF4\x8F\xBF\xBF", true, true, "\xF4\x8F\xBF\xBF"},
        {"a stray continuation byte", "a\x80", false, false, "a" + bad},
        {"an ANSI letter before a letter", "M\xFAsica", false, false, "M" + bad + "sica"},
        {"cut short at the end", "\xE2\x82", false, false, bad + bad},
        {"overlong two bytes", "\xC0\xAF", false, false, bad + bad},
        {"overlong three bytes", "\xE0\x80\xAF", false, false, bad + bad + bad},
        {"a surrogate", "\xED\xA0\x80", false, false, bad + bad + bad},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, false, bad + bad + bad + bad},
        {"well-formed before a bad byte", "\xC3\xBA\xFF", false, true, "\xC3\xBA" + bad},
    };
    for (const auto& c : cases) {
        const Utf8Check check = CheckUtf8(c.text);
        EXPECT_EQ(check.wellFormed, c.wellFormed) << c.what;
        if (c.wellFormed) {
            EXPECT_EQ(check.beyondAscii, c.beyondAscii) << c.what;
        }
        EXPECT_EQ(WellFormedUtf8(c.text), c.replaced) << c.what;
    }
}

// Runs of ASCII are passed over several bytes at a time: a byte beyond ASCII counts wherever it stands
// in a long text, at the start, inside a run, at a run's edge or in the last few bytes.
TEST(Utf8, FindsTheFirstByteBeyondAsciiAtEveryPlaceOfALongText) {
    const std::string ascii(20, 'a');
    EXPECT_TRUE(IsAscii(ascii));
    EXPECT_TRUE(IsAscii(""));
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::string ansi = ascii;
        ansi[at] = '\xFA';
        EXPECT_FALSE(IsAscii(ansi)) << at;
        EXPECT_FALSE(CheckUtf8(ansi).wellFormed) << at;

        const std::string utf8 = ascii.substr(0, at) + "\xC3\xBA" + ascii.substr(at);
        EXPECT_FALSE(IsAscii(utf8)) << at;
        const Utf8Check check = CheckUtf8(utf8);
        EXPECT_TRUE(check.wellFormed) << at;
        EXPECT_TRUE(check.beyondAscii) << at;
    }
}

}  // namespace
}  // namespace tav
