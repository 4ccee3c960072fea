#include "settings/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tav {
namespace {

struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheLine) {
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
    EXPECT_EQ(ToInt32(-1e12), -2147483647 - 1);
}

TEST(FormatNumber, WritesPlainDecimalsThatReadBackExactly) {
    EXPECT_EQ(FormatNumber(16777215), "16777215");
    EXPECT_EQ(FormatNumber(-3), "-3");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    for (double value : {0.1, 1.0 / 3, -2.5e-7, 123456789.125}) EXPECT_EQ(LeadingNumber(FormatNumber(value)), value);
}

}  // namespace
}  // namespace tav
