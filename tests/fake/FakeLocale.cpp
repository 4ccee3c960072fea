#include "fake/FakeLocale.h"

#include "fake/TextCoding.h"

namespace tav::fake {

namespace {

// Sunday is 0 (Sakamoto's method on the Gregorian calendar); `month` is 1-12.
int DayOfWeek(int year, int month, int day) {
    static constexpr int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second, DayOfWeek(year, month, day)};
}

namespace {

bool Exists(const DateTime& when) { return when.month >= 1 && when.month <= 12 && when.day >= 1 && when.day <= 31; }

}  // namespace

std::string EnglishWeekday(const DateTime& when) {
    static constexpr const char* days[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return Exists(when) ? days[DayOfWeek(when.year, when.month, when.day)] : "";
}

std::string EnglishMonthDay(const DateTime& when) {
    static constexpr const char* months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
    return Exists(when) ? std::string(months[when.month - 1]) + " " + std::to_string(when.day) : "";
}

namespace {

// Bytes that are not UTF-8 become U+FFFD, as MultiByteToWideChar makes them.
std::string WellFormed(std::string_view utf8) {
    std::string out;
    for (const char32_t c : DecodeUtf8(utf8)) AppendUtf8(out, c);
    return out;
}

}  // namespace

std::string FakeLocale::ToAnsi(std::string_view utf8) { return utf8CodePage ? WellFormed(utf8) : Utf8ToCp1252(utf8); }

std::string FakeLocale::FromAnsi(std::string_view ansi) { return utf8CodePage ? WellFormed(ansi) : Cp1252ToUtf8(ansi); }

}  // namespace tav::fake
