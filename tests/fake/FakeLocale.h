#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/Locale.h"

namespace tav::fake {

// A date and time with its weekday worked out from the date.
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// "dddd" and "MMMM d" in English, e.g. "Tuesday" and "December 22"; the weekday comes from the date, and
// a date that does not exist gives nothing, as GetDateFormat fails on it.
std::string EnglishWeekday(const DateTime& when);
std::string EnglishMonthDay(const DateTime& when);

// An English (United States) locale unless the test changes it; the ANSI code page is Windows-1252,
// or UTF-8 with `utf8CodePage`, as "Use Unicode UTF-8 for worldwide language support" makes it.
class FakeLocale final : public Locale {
public:
    std::optional<std::string> EnglishLanguageName() override { return englishLanguageName; }
    std::string DecimalSeparator() override { return decimalSeparator; }
    std::string Weekday(const DateTime& when) override { return weekday(when); }
    std::string MonthDay(const DateTime& when) override { return monthDay(when); }
    std::string TimeMarker(bool pm) override { return pm ? pmMarker : amMarker; }
    std::string ToAnsi(std::string_view utf8) override;
    std::string FromAnsi(std::string_view ansi) override;

    std::optional<std::string> englishLanguageName = "English";
    std::string decimalSeparator = ".";
    std::function<std::string(const DateTime&)> weekday = EnglishWeekday;
    std::function<std::string(const DateTime&)> monthDay = EnglishMonthDay;
    std::string amMarker = "AM";
    std::string pmMarker = "PM";
    bool utf8CodePage = false;
};

class FakeClock final : public Clock {
public:
    DateTime Now() override { return now; }
    DateTime now = MakeDateTime(2026, 12, 22, 15, 30, 0);
};

}  // namespace tav::fake
