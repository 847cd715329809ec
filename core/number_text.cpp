// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace merabor {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestPlainExponent = -6;  // 1E-06 is still written plainly, 9.9E-07 is not
constexpr int kLargestExponent = 308;       // of the largest double, 1.7976931348623157E+308

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Consumes `token` at the front of `text` if it is there.
bool Take(std::string_view& text, std::string_view token) {
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0", "\u202F"};  // the last two no-break

bool TakeBlank(std::string_view& text) {
    return std::ranges::any_of(kBlanks, [&](std::string_view blank) { return Take(text, blank); });
}

bool TakeEndBlank(std::string_view& text) {
    for (const std::string_view blank : kBlanks) {
        if (text.ends_with(blank)) {
            text.remove_suffix(blank.size());
            return true;
        }
    }
    return false;
}

// Consumes an optional sign and tells whether it was a minus.
bool TakeMinus(std::string_view& text, const NumberConventions& conventions) {
    const bool negative = Take(text, "-") || Take(text, conventions.minusSign);
    if (!negative) Take(text, "+");
    return negative;
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// Decimal order of magnitude of a non-zero mantissa: 1 for "1.5", 0 for "0.5", -2 for "0.005".
long long OrderOf(std::string_view whole, std::string_view fraction) {
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return static_cast<long long>(whole.size() - firstWhole);
    }
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    return firstFraction == std::string_view::npos ? 0 : -static_cast<long long>(firstFraction);
}

// The exponent's value, held at a billion: far beyond any double, and never overflowing.
long long ExponentOf(std::string_view digits, bool negative) {
    long long value = 0;
    for (const char c : digits) value = std::min(value * 10 + (c - '0'), 1'000'000'000LL);
    return negative ? -value : value;
}

// The significant digits of a positive finite number and the power of ten of the first one:
// {"15", -1} for 0.15. Digits come from std::to_chars, correctly rounded.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal SignificantDigits(double magnitude, int count) {
    char buffer[48];  // "d.<count - 1 digits>e+XXX"
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                            std::chars_format::scientific, count - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    Decimal decimal{std::string(1, scientific[0]), 0};
    decimal.digits.append(scientific.substr(2, e - 2));
    const char* exponentStart = buffer + e + 1;
    if (*exponentStart == '+') ++exponentStart;  // from_chars takes a minus but not a plus
    std::from_chars(exponentStart, end, decimal.exponent);
    return decimal;
}

bool PassesLargestDouble(const Decimal& decimal) {
    const std::string text = decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1) + "e" +
                             std::to_string(decimal.exponent);
    double value = 0;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec ==
           std::errc::result_out_of_range;
}

}  // namespace

std::optional<double> NumberFromText(std::string_view text, const NumberConventions& conventions) {
    while (TakeBlank(text)) {
    }
    while (TakeEndBlank(text)) {
    }

    const bool negative = TakeMinus(text, conventions);
    const std::string_view whole = TakeDigits(text);
    std::string_view fraction;
    if (Take(text, ".") || Take(text, conventions.decimalSeparator)) fraction = TakeDigits(text);
    if (whole.empty() && fraction.empty()) return std::nullopt;

    bool exponentNegative = false;
    std::string_view exponent;
    if (Take(text, "E") || Take(text, "e")) {
        exponentNegative = TakeMinus(text, conventions);
        exponent = TakeDigits(text);
        if (exponent.empty()) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;

    // Rebuilt in the one spelling std::from_chars reads, whatever the locale's characters were.
    std::string canonical;
    canonical.reserve(whole.size() + fraction.size() + exponent.size() + 4);
    if (negative) canonical += '-';
    canonical.append(whole).append(".").append(fraction);
    if (!exponent.empty()) canonical.append(exponentNegative ? "e-" : "e").append(exponent);

    double value = 0.0;
    const char* const end = canonical.data() + canonical.size();
    const auto [stop, error] = std::from_chars(canonical.data(), end, value);
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow alike; the order of magnitude tells which.
        const bool tiny = OrderOf(whole, fraction) + ExponentOf(exponent, exponentNegative) <= 0;
        if (!tiny) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (error != std::errc{}) return std::nullopt;
    return value;
}

std::string TextFromNumber(double value, const NumberConventions& conventions) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";

    Decimal decimal = SignificantDigits(std::fabs(value), kSignificantDigits);
    if (decimal.exponent == kLargestExponent && PassesLargestDouble(decimal)) {
        // Rounding up the largest doubles would write a number beyond the range of a double,
        // which could not be read back: these few take their first 15 digits as they stand.
        decimal = SignificantDigits(std::fabs(value), kSignificantDigits + 2);
        decimal.digits.resize(kSignificantDigits);
    }
    std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text;
    if (value < 0) text = conventions.minusSign;

    if (exponent >= kSignificantDigits || exponent < kSmallestPlainExponent) {
        text += digits[0];
        if (digits.size() > 1) text.append(conventions.decimalSeparator).append(digits, 1);
        const int magnitude = std::abs(exponent);
        text.append(exponent < 0 ? "E-" : "E+");
        if (magnitude < 10) text += '0';
        text.append(std::to_string(magnitude));
    } else if (exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            text.append(digits).append(wholeDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, wholeDigits)
                .append(conventions.decimalSeparator)
                .append(digits, wholeDigits);
        }
    } else {
        text.append("0")
            .append(conventions.decimalSeparator)
            .append(static_cast<std::size_t>(-exponent - 1), '0')
            .append(digits);
    }
    return text;
}

}  // namespace merabor
