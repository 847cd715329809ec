// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "calculate.h"

namespace merabor {
namespace {

const NumberConventions kPoint{".", "-"};
const NumberConventions kComma{",", "-"};

struct CalculateCase {
    int index;
    std::string input;
    ResultTexts expected;
};

class CalculateTest : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(CalculateTest, FillsTheFiveBoxes) {
    const CalculateCase& c = GetParam();
    EXPECT_EQ(Calculate(c.index, c.input, kPoint), c.expected)
        << "index " << c.index << ", input \"" << c.input << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Behaviour, CalculateTest,
    ::testing::Values(
        CalculateCase{1, "2", {"2000 ват", "0.002 мгват", "2.72 К.С", "", ""}},
        CalculateCase{1, "-2", {"-2000 ват", "-0.002 мгват", "-2.72 К.С", "", ""}},
        CalculateCase{5, "3", {"76.2 мм", "7.62 см", "0.0762 м", "", ""}},
        CalculateCase{21, "1", {"9.46053E+15 м", "9460530000000 км", "", "", ""}},
        CalculateCase{30, "90", {"1.5 мин", "0.025 час", "", "", ""}},
        CalculateCase{14, "1", {"1000000 г", "1000 кг", "", "", ""}},
        // Speed units echo the input exactly as typed, also when it is not a number or empty.
        CalculateCase{19, "5", {"18 км/ч", "5 м/сек", "", "", ""}},
        CalculateCase{19, " 5 ", {"18 км/ч", " 5  м/сек", "", "", ""}},
        CalculateCase{19, "abc", {"", "abc м/сек", "", "", ""}},
        CalculateCase{19, "", {"", " м/сек", "", "", ""}},
        CalculateCase{20, "1E309", {"", "1E309 км/ч", "", "", ""}},
        CalculateCase{20, "Стойност", {"", "Стойност км/ч", "", "", ""}},
        // Text that is not a number leaves every scaled box empty, without a message.
        CalculateCase{1, "-", {}}, CalculateCase{8, "", {}}, CalculateCase{8, "abc", {}},
        CalculateCase{8, "inf", {}}, CalculateCase{8, "1E309", {}},
        // A product beyond the range of a double empties only its own box.
        CalculateCase{9, "1E305", {"", "", "1E+308 м", "", ""}},
        CalculateCase{9, "-1E305", {"", "", "-1E+308 м", "", ""}},
        CalculateCase{21, "1E292", {"9.46053E+307 м", "9.46053E+304 км", "", "", ""}},
        CalculateCase{21, "1E293", {"", "9.46053E+305 км", "", "", ""}},
        // A quotient below one overflowing nowhere, a division underflowing to zero.
        CalculateCase{30, "4.9E-324", {"0 мин", "0 час", "", "", ""}},
        // No lines: nothing selected, separator rows and indices outside the list.
        CalculateCase{-1, "5", {}}, CalculateCase{4, "5", {}}, CalculateCase{10, "5", {}},
        CalculateCase{15, "5", {}}, CalculateCase{18, "5", {}}, CalculateCase{26, "5", {}},
        CalculateCase{29, "5", {}}, CalculateCase{33, "5", {}}, CalculateCase{-2, "5", {}},
        CalculateCase{INT16_MAX, "5", {}}, CalculateCase{INT16_MIN, "5", {}},
        CalculateCase{INT_MAX, "5", {}}, CalculateCase{INT_MIN, "5", {}}));

TEST(CalculateConventions, ReadsAndWritesTheLocalesSeparator) {
    const ResultTexts expected{"2720 ват", "0,00272 мгват", "3,6992 К.С", "", ""};
    EXPECT_EQ(Calculate(1, "2,72", kComma), expected);
    EXPECT_EQ(Calculate(1, "2.72", kComma), expected);
    EXPECT_EQ(Calculate(19, "2,72", kComma)[1], "2,72 м/сек");
}

// At the edges of the double range a line either shows its number or nothing: never its
// suffix alone, which is what an overflowed product would leave without the range check.
TEST(CalculateConventions, NoBoxShowsItsSuffixWithoutANumber) {
    for (const char* input : {"1.7976931348623157E308", "-1.7976931348623157E308", "4.9E-324"}) {
        for (int index = 0; index < kUnitRowCount; ++index) {
            for (const std::string& box : Calculate(index, input, kPoint)) {
                EXPECT_TRUE(box.empty() || box.front() != ' ')
                    << "index " << index << ", input " << input << ": \"" << box << '"';
            }
        }
    }
}

}  // namespace
}  // namespace merabor
