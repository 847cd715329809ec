// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "number_text.h"

namespace merabor {
namespace {

const NumberConventions kPoint{".", "-"};
const NumberConventions kComma{",", "-"};
const NumberConventions kTrueMinus{",", "\u2212"};  // a locale that writes U+2212 MINUS SIGN
const NumberConventions kArabic{"\u066B", "-"};     // ARABIC DECIMAL SEPARATOR

// `before`, then `count` zeros, then `after`. (Built by appending: GCC 12 at -O3 warns falsely
// about overlapping copies in the equivalent chain of operator+.)
std::string Zeros(const char* before, std::size_t count, const char* after) {
    return std::string(before).append(count, '0').append(after);
}

struct Accepted {
    std::string text;
    const NumberConventions* conventions;
    double expected;
};

class AcceptedTextTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTextTest, ReadsTheNumber) {
    const Accepted& c = GetParam();
    const std::optional<double> value = NumberFromText(c.text, *c.conventions);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.expected) << '"' << c.text << '"';
    EXPECT_EQ(std::signbit(*value), std::signbit(c.expected)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, AcceptedTextTest,
    ::testing::Values(
        Accepted{"5", &kPoint, 5}, Accepted{"00012", &kPoint, 12}, Accepted{" 5 ", &kPoint, 5},
        Accepted{"\t 5\t", &kPoint, 5}, Accepted{"\u00A05\u00A0", &kPoint, 5},
        Accepted{"\u202F5", &kPoint, 5}, Accepted{"+5", &kPoint, 5}, Accepted{"-5", &kPoint, -5},
        Accepted{" -2.5 ", &kPoint, -2.5}, Accepted{"-0", &kPoint, -0.0},
        Accepted{".5", &kPoint, 0.5}, Accepted{"5.", &kPoint, 5}, Accepted{"1E3", &kPoint, 1000},
        Accepted{"1e3", &kPoint, 1000}, Accepted{"1E+3", &kPoint, 1000},
        Accepted{"2.5e-3", &kPoint, 0.0025}, Accepted{"1E-0003", &kPoint, 0.001},
        // Both the locale's separator and the point are decimal points.
        Accepted{"2,5", &kComma, 2.5}, Accepted{"2.5", &kComma, 2.5}, Accepted{",5", &kComma, 0.5},
        Accepted{"1,5E2", &kComma, 150}, Accepted{"1\u066B5", &kArabic, 1.5},
        Accepted{"1.5", &kArabic, 1.5}, Accepted{"\u22122,5", &kTrueMinus, -2.5},
        Accepted{"-2,5", &kTrueMinus, -2.5}, Accepted{"1E\u22122", &kTrueMinus, 0.01},
        // The ends of the double range.
        Accepted{"1.7976931348623157E308", &kPoint, DBL_MAX},
        Accepted{"-1.7976931348623157E308", &kPoint, -DBL_MAX},
        Accepted{"2.2250738585072014E-308", &kPoint, DBL_MIN},
        Accepted{"4.9E-324", &kPoint, std::numeric_limits<double>::denorm_min()},
        Accepted{"0.1E-306", &kPoint, 1e-307},
        // Too small for any double: the nearest double, zero of the same sign.
        Accepted{"1E-400", &kPoint, 0.0}, Accepted{"-1E-400", &kPoint, -0.0},
        Accepted{"2E-324", &kPoint, 0.0}, Accepted{"1E-99999999999999999999", &kPoint, 0.0},
        Accepted{Zeros("0.", 400, "1"), &kPoint, 0.0},
        // Many digits that end up in range, whichever side the exponent leans to.
        Accepted{Zeros("1", 400, "E-395"), &kPoint, 1e5},
        Accepted{Zeros("0.", 400, "1E400"), &kPoint, 0.1}, Accepted{"0E999999", &kPoint, 0.0}));

struct Rejected {
    std::string text;
    const NumberConventions* conventions;
};

class RejectedTextTest : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedTextTest, IsNotANumber) {
    const Rejected& c = GetParam();
    EXPECT_FALSE(NumberFromText(c.text, *c.conventions).has_value()) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, RejectedTextTest,
    ::testing::Values(
        Rejected{"", &kPoint}, Rejected{" ", &kPoint}, Rejected{"\t\u00A0", &kPoint},
        Rejected{"+", &kPoint}, Rejected{"-", &kPoint}, Rejected{".", &kPoint},
        Rejected{",", &kComma}, Rejected{"-.", &kPoint}, Rejected{"\u2212", &kTrueMinus},
        Rejected{"inf", &kPoint}, Rejected{"-INF", &kPoint}, Rejected{"Infinity", &kPoint},
        Rejected{"nan", &kPoint}, Rejected{"NaN", &kPoint}, Rejected{"0x10", &kPoint},
        Rejected{"0X1P3", &kPoint},
        // Digit grouping, in any spelling, and two separators.
        Rejected{"1,000", &kPoint}, Rejected{"1 000", &kPoint}, Rejected{"1\u00A0000", &kComma},
        Rejected{"1.000,5", &kComma}, Rejected{"1,000.5", &kComma}, Rejected{"1.2.3", &kPoint},
        Rejected{"1,,5", &kComma}, Rejected{"2,5", &kPoint},
        // Garbage before, after and inside.
        Rejected{"5abc", &kPoint}, Rejected{"abc5", &kPoint}, Rejected{"5 5", &kPoint},
        Rejected{std::string("5\0", 2), &kPoint},
        Rejected{std::string("5\0"
                             "5",
                             3),
                 &kPoint},
        Rejected{"--5", &kPoint}, Rejected{"+-5", &kPoint}, Rejected{"5-", &kPoint},
        Rejected{"1d5", &kPoint}, Rejected{"\u0661\u0662", &kArabic}, Rejected{"\u22125", &kPoint},
        // Broken exponents.
        Rejected{"1e", &kPoint}, Rejected{"1E+", &kPoint}, Rejected{"e5", &kPoint},
        Rejected{"1E5.5", &kPoint}, Rejected{"1E 5", &kPoint}, Rejected{"1EE5", &kPoint},
        // Beyond the double range.
        Rejected{"1E309", &kPoint}, Rejected{"-1E309", &kPoint},
        Rejected{"1.7976931348623159E308", &kPoint}, Rejected{Zeros("1", 400, ""), &kPoint},
        Rejected{"0.001E99999999999999999999", &kPoint}));

struct Written {
    double value;
    const NumberConventions* conventions;
    const char* expected;
};

class TextFromNumberTest : public ::testing::TestWithParam<Written> {};

TEST_P(TextFromNumberTest, WritesTheExpectedText) {
    const Written& c = GetParam();
    EXPECT_EQ(TextFromNumber(c.value, *c.conventions), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Formatting, TextFromNumberTest,
    ::testing::Values(
        Written{0.0, &kPoint, "0"}, Written{-0.0, &kPoint, "0"}, Written{1000, &kPoint, "1000"},
        Written{-2.5, &kPoint, "-2.5"}, Written{-2.5, &kComma, "-2,5"},
        Written{-2.5, &kTrueMinus, "\u22122,5"}, Written{3 * 25.4, &kPoint, "76.2"},
        Written{1 * (1000.0 / 3600.0), &kPoint, "0.277777777777778"},
        Written{0.1 + 0.2, &kPoint, "0.3"}, Written{1.5, &kArabic, "1\u066B5"},
        // The large end: plain up to 15 digits, decided after rounding.
        Written{123456789012345, &kPoint, "123456789012345"},
        Written{999999999999999.4, &kPoint, "999999999999999"},
        Written{999999999999999.5, &kPoint, "1E+15"}, Written{1e15, &kPoint, "1E+15"},
        Written{-1e15, &kPoint, "-1E+15"}, Written{9460530000000000, &kPoint, "9.46053E+15"},
        Written{1234567890123456, &kComma, "1,23456789012346E+15"},
        Written{1e100, &kPoint, "1E+100"}, Written{DBL_MAX, &kPoint, "1.79769313486231E+308"},
        Written{-DBL_MAX, &kPoint, "-1.79769313486231E+308"},
        Written{1.79769313486231e308, &kPoint, "1.79769313486231E+308"},
        Written{1.7976931348623e308, &kPoint, "1.7976931348623E+308"},
        // The small end: plain down to 1E-06, decided after rounding.
        Written{0.000001, &kPoint, "0.000001"}, Written{0.0000025, &kComma, "0,0000025"},
        Written{9.999999999999995e-7, &kPoint, "0.000001"},
        Written{9.99999999999999e-7, &kPoint, "9.99999999999999E-07"},
        Written{1.5e-7, &kComma, "1,5E-07"}, Written{-1.5e-7, &kPoint, "-1.5E-07"},
        Written{1e-100, &kPoint, "1E-100"}, Written{DBL_MIN, &kPoint, "2.2250738585072E-308"},
        Written{std::numeric_limits<double>::denorm_min(), &kPoint, "4.94065645841247E-324"},
        // Never shown: the window never writes an infinity or NaN.
        Written{std::numeric_limits<double>::infinity(), &kPoint, ""},
        Written{-std::numeric_limits<double>::infinity(), &kPoint, ""},
        Written{std::numeric_limits<double>::quiet_NaN(), &kPoint, ""}));

// What is written reads back as the same number to within the 15 digits kept.
TEST(NumberTextRoundTrip, WrittenNumbersReadBackClosely) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 307);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        for (const NumberConventions* conventions : {&kPoint, &kComma, &kTrueMinus}) {
            const std::string text = TextFromNumber(value, *conventions);
            const std::optional<double> back = NumberFromText(text, *conventions);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 1e-14 + DBL_TRUE_MIN) << text;
        }
    }
}

// The tests run a second time under a Bulgarian process locale; make sure that run really has
// one, so that it proves the core does not depend on it.
TEST(ProcessLocale, IsBulgarianWhenAskedFor) {
    const char* requested = std::getenv("LC_ALL");
    if (requested == nullptr || std::strcmp(requested, "bg_BG.UTF-8") != 0) {
        GTEST_SKIP() << "run without LC_ALL=bg_BG.UTF-8";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "bg_BG.UTF-8 is not installed";
    EXPECT_EQ(TextFromNumber(2.5, kPoint), "2.5");
    EXPECT_EQ(NumberFromText("2.5", kPoint), 2.5);
}

}  // namespace
}  // namespace merabor
