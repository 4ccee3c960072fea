#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tav {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0;  // 0 Sunday
    int millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;  // local time
};

// The user's locale.
class Locale {
public:
    virtual ~Locale() = default;
    // The English name of the user's interface language, the one Windows shows its own texts in, e.g.
    // "German"; nothing when the call fails.
    virtual std::optional<std::string> EnglishLanguageName() = 0;
    virtual std::string DecimalSeparator() = 0;
    // The name of the day as the user's locale writes it, e.g. "Monday"; empty when the call fails.
    virtual std::string Weekday(const DateTime& when) = 0;
    // The day and month as the user's locale writes them without the year, e.g. "December 21" or
    // "21. Dezember"; empty when the call fails.
    virtual std::string MonthDay(const DateTime& when) = 0;
    // The AM or PM designator, e.g. "PM".
    virtual std::string TimeMarker(bool pm) = 0;
    // UTF-8 and the system's ANSI code page; characters the code page lacks become "?".
    virtual std::string ToAnsi(std::string_view utf8) = 0;
    virtual std::string FromAnsi(std::string_view ansi) = 0;
};

}  // namespace tav
