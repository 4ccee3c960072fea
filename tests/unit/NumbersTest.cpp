/*
 * Table-driven checks of the conversions between text and numbers that the settings rely on. One
 * group reads text leniently, one strictly within bounds, and one rounds a double to 32 bits. The
 * last group writes doubles as plain decimals and feeds the result back through the lenient
 * reader, so writer and reader are held to one form. Both writing tests share one table, the
 * second under another C locale.
 */
#include "settings/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace tav {
namespace {

struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheLine) {
    // Blanks, tabs and line feeds between digits are skipped, so "1 6" reads as 16. Hex values
    // wrap to signed 32 bits: &HFFFFFFFF is -1, and so is &H1FFFFFFFF, whose higher digit drops
    // out. Decimal overflow stops at the largest finite double instead of becoming infinity.
    const LeadingCase cases[] = {
        {"16777215", 16777215}, {"&HFF", 255},  {"&hff", 255},   {"&O17", 15},     {"&HFFFFFFFF", -1},
        {"12abc", 12},          {"1 6", 16},    {"1\t6", 16},    {"1\n6", 16},     {" -42", -42},
        {"abc", 0},             {"", 0},        {"1.5", 1.5},    {"1,5", 1},       {"2.5e2", 250},
        {"3e", 3},              {"-", 0},       {"&H", 0},       {"&X12", 0},      {"1.2.3", 1.2},
        {"99999999999", 99999999999.0}, {"1e400", std::numeric_limits<double>::max()},
        {"-1e400", -std::numeric_limits<double>::max()}, {"1e-400", 0},   {"&H1FFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

struct StrictCase {
    const char* text;
    const char* separator;
    std::optional<std::int64_t> value;
};

TEST(StrictInteger, TakesOnlyAWholeNumberInRangeRoundedHalfToEven) {
    // The range is checked after rounding: 32767.5 goes to the even neighbour 32768, one past the
    // upper bound, and gives no value. "2,5" is a number only when the comma is the separator
    // passed in.
    const StrictCase cases[] = {
        {"1", ".", 1},          {"1.5", ".", 2},         {"2.5", ".", 2},        {"-2.5", ".", -2},
        {"3.5", ".", 4},        {"2,5", ",", 2},         {"2,5", ".", std::nullopt},
        {"40000", ".", std::nullopt}, {"32767", ".", 32767}, {"-32768", ".", -32768},
        {"32767.5", ".", std::nullopt}, {"", ".", std::nullopt}, {"abc", ".", std::nullopt},
        {"12abc", ".", std::nullopt}, {" 7 ", ".", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrictInteger(c.text, c.separator, -32768, 32767), c.value) << '"' << c.text << '"';
    }
}

TEST(ToInt32, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(ToInt32(0.5), 0);
    EXPECT_EQ(ToInt32(1.5), 2);
    EXPECT_EQ(ToInt32(-1.5), -2);
    EXPECT_EQ(ToInt32(1e12), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // direct int literal.
    EXPECT_EQ(ToInt32(-1e12), -2147483647 - 1);
}

struct FormatCase {
    double value;
    std::string text;  // empty: checked by its reading alone
};

// Among them the values whose shortest form has an exponent.
const FormatCase FormatCases[] = {
    {16777215, "16777215"},
    {100000, "100000"},
    {1000000, "1000000"},
    {12000000, "12000000"},
    {-3, "-3"},
    {-100000, "-100000"},
    {99999999999, "99999999999"},
    {1e21, "1000000000000000000000"},
    {-1.5e22, "-15000000000000000000000"},
    {0, "0"},
    {-0.0, "0"},
    {0.1, "0.1"},
    {2.25, "2.25"},
    {-2.5, "-2.5"},
    {0.0001, "0.0001"},
    {1e-7, "0.0000001"},
    {-2.5e-7, "-0.00000025"},
    {123456789.125, "123456789.125"},
    {1.0 / 3, "0.3333333333333333"},
    {std::numeric_limits<double>::max(), "17976931348623157" + std::string(292, '0')},
    {std::numeric_limits<double>::denorm_min(), ""},
};

TEST(FormatNumber, WritesThePlainDecimalThatReadsBackAsTheSameValue) {
    for (const auto& c : FormatCases) {
        SCOPED_TRACE(c.value);
        const std::string text = FormatNumber(c.value);
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text);
        }
        // An "e" is outside this set, so an exponent fails here even for the row without expected
        // text.
        EXPECT_EQ(text.find_first_not_of("-.0123456789"), std::string::npos) << text;
        // The -0.0 row passes although its text is "0", since the two zeros compare equal.
        EXPECT_EQ(LeadingNumber(text), c.value);
    }
}

// The C library's numeric locale changes what printf writes before a fraction, and what strtod reads.
TEST(FormatNumber, WritesTheSameUnderALocaleWithADecimalComma) {
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
        if ((comma = std::setlocale(LC_NUMERIC, name))) break;
    }
    // A failed setlocale leaves the locale as it was, so nothing has to be restored before
    // skipping.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // The texts are collected first and compared after the old locale is back, so only the writing
    // runs under the decimal comma.
    std::vector<std::string> texts;
    for (const auto& c : FormatCases) texts.push_back(FormatNumber(c.value));
    std::setlocale(LC_NUMERIC, before.c_str());
    for (std::size_t i = 0; i < std::size(FormatCases); ++i) {
        SCOPED_TRACE(FormatCases[i].value);
        if (!FormatCases[i].text.empty()) {
            EXPECT_EQ(texts[i], FormatCases[i].text);
        }
        EXPECT_EQ(LeadingNumber(texts[i]), FormatCases[i].value);
    }
}

}  // namespace
}  // namespace tav
