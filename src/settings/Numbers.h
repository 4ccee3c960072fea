#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// The number at the start of a line, with "." as the decimal point whatever the locale: blanks,
// tabs and line feeds are skipped anywhere, "&H" and "&O" start hexadecimal and octal integers,
// reading stops at the first character that cannot continue the number, and no number gives 0.
double LeadingNumber(std::string_view text);

// The whole text as a number in the user's locale (its decimal separator), or nothing when it is
// empty, holds anything else, or lies outside [min, max] once rounded.
std::optional<std::int64_t> StrictInteger(std::string_view text, std::string_view decimalSeparator,
                                          std::int64_t min, std::int64_t max);

// Rounds to the nearest integer, ties to the even one, and saturates to the 32-bit range.
std::int32_t ToInt32(double value);

// The plain decimal form: no exponent, no grouping, "." before a fractional part, nothing after an
// integer; the fewest digits that read back as the same value. The C locale does not change it.
std::string FormatNumber(double value);

}  // namespace tav
