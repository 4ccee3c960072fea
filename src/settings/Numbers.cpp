#include "settings/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tav {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Digits of an "&H" or "&O" integer; they hold 32 bits and wrap to a signed 32-bit value.
double RadixInteger(std::string_view digits, int radix) {
    std::uint32_t value = 0;
    for (char c : digits) value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(DigitValue(c));
    return static_cast<double>(static_cast<std::int32_t>(value));
}

// Collects the characters that form a decimal number with `point` as decimal point (as strtod
// wants them), stopping at the first one that cannot continue it.
std::string DecimalPrefix(std::string_view text, std::string_view point, bool skipBlanks, std::size_t* used) {
    std::string number;
    std::size_t i = 0;
    auto skip = [&] {
        while (skipBlanks && i < text.size() && IsSkipped(text[i])) ++i;
    };
    auto digits = [&] {
        bool any = false;
        for (skip(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skip()) {
            number += text[i++];
            any = true;
        }
        return any;
    };
    skip();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool any = digits();
    if (!point.empty() && text.substr(i, point.size()) == point) {
        i += point.size();
        number += '.';
        any = digits() || any;
    }
    if (any && i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        const std::size_t mark = i;
        const std::size_t length = number.size();
        number += 'e';
        ++i;
        skip();
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
        if (!digits()) {  // a lone exponent letter ends the number before it
            number.resize(length);
            i = mark;
        }
    }
    *used = i;
    return any ? number : std::string{};
}

// A number too large for a double stands for the largest one, as one too large for 32 bits stands
// for the largest 32-bit one, rather than for 0.
double ParseDecimal(const std::string& number) {
    if (number.empty()) return 0;
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSkipped(text[i])) ++i;
    if (i + 1 < text.size() && text[i] == '&') {
        const char kind = text[i + 1];
        const int radix = (kind == 'h' || kind == 'H') ? 16 : (kind == 'o' || kind == 'O') ? 8 : 0;
        if (radix == 0) return 0;
        std::string digits;
        for (i += 2; i < text.size(); ++i) {
            if (IsSkipped(text[i])) continue;
            if (DigitValue(text[i]) >= radix) break;
            digits += text[i];
        }
        return RadixInteger(digits, radix);
    }
    std::size_t used = 0;
    return ParseDecimal(DecimalPrefix(text, ".", true, &used));
}

std::optional<std::int64_t> StrictInteger(std::string_view text, std::string_view decimalSeparator,
                                          std::int64_t min, std::int64_t max) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t used = 0;
    const std::string number = DecimalPrefix(text, decimalSeparator, false, &used);
    if (number.empty() || used != text.size()) return std::nullopt;
    const double value = RoundHalfEven(std::strtod(number.c_str(), nullptr));
    if (!std::isfinite(value) || value < static_cast<double>(min) || value > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

std::int32_t ToInt32(double value) {
    const double rounded = RoundHalfEven(value);
    if (rounded <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (rounded >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

std::string FormatNumber(double value) {
    // Not numbers and infinities have no plain form; the reader takes a number too large for a
    // double as the largest one.
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    // The fewest significant digits that read back as the same value, in exponent form: d.ddde+x.
    char buffer[40];
    for (int precision = 0;; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        if (precision >= std::numeric_limits<double>::max_digits10 - 1 || std::strtod(buffer, nullptr) == value) break;
    }
    // The locale's decimal point, whatever it is, lies between the digits; the plain form takes
    // the digits and the exponent alone and places a "." itself.
    std::string digits;
    const char* p = buffer;
    const bool negative = *p == '-';
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    if (digits == "0") return "0";  // minus zero too
    const int integerDigits = exponent + 1;
    std::string text = negative ? "-" : "";
    if (integerDigits <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        text += digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
                digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return text;
}

}  // namespace tav
