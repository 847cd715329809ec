// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "conversion_table.h"

namespace merabor {
namespace {

TEST(UnitCatalogue, HasThirtyThreeRowsWithSixSeparators) {
    ASSERT_EQ(kUnitRows.size(), 33u);
    std::vector<int> separators;
    for (int i = 0; i < kUnitRowCount; ++i) {
        const UnitEntry& row = kUnitRows[static_cast<std::size_t>(i)];
        if (row.isSeparator) {
            separators.push_back(i);
            EXPECT_EQ(row.text, "- - - - - - - - - -");
        } else {
            EXPECT_NE(row.text, SEPARATOR_TEXT) << i;
        }
    }
    EXPECT_EQ(separators, (std::vector<int>{4, 10, 15, 18, 26, 29}));
    EXPECT_EQ(SEPARATOR_TEXT.size(), 19u);
}

TEST(UnitCatalogue, RowTextsAreShownExactlyAsWritten) {
    EXPECT_EQ(kUnitRows[0].text, "Ват");
    EXPECT_EQ(kUnitRows[9].text, "Километър");
    EXPECT_EQ(kUnitRows[19].text, "Метри в секунда");
    EXPECT_EQ(kUnitRows[24].text, "Километър ->Миля ->М.миля");
    EXPECT_EQ(kUnitRows[32].text, "Час");
}

TEST(ConversionTable, IndicesWithoutRowsOrUnitsHaveNoLines) {
    for (int index :
         {-1, 4, 10, 15, 18, 26, 29, 33, -2, int{INT16_MAX}, int{INT16_MIN}, INT_MAX, INT_MIN}) {
        EXPECT_TRUE(ResultLinesOf(index).empty()) << index;
    }
}

TEST(ConversionTable, EveryUnitHasItsLinesInSlotOrder) {
    const int expectedCounts[33] = {2, 3, 2, 1, 0, 3, 5, 5, 5, 5, 0, 2, 3, 3, 2, 0, 1,
                                    1, 0, 2, 2, 2, 2, 2, 2, 2, 0, 1, 1, 0, 2, 2, 2};
    for (int index = 0; index < kUnitRowCount; ++index) {
        const auto lines = ResultLinesOf(index);
        ASSERT_EQ(static_cast<int>(lines.size()), expectedCounts[index]) << index;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].unit, index);
            EXPECT_EQ(SlotNumber(lines[i].slot), static_cast<int>(i));
        }
    }
}

TEST(ConversionTable, OnlyTheSpeedUnitsEchoAndOnlyIntoRes2) {
    for (int index = 0; index < kUnitRowCount; ++index) {
        for (const ResultLine& line : ResultLinesOf(index)) {
            const bool echoes = line.kind == LineKind::Echo;
            EXPECT_EQ(echoes, (index == 19 || index == 20) && line.slot == Slot::Res2) << index;
        }
    }
}

TEST(ConversionTable, QuotientsAreTakenBeforeScaling) {
    // 0.1 * 3.6 is 0.36000000000000004 in doubles, (0.1 * 3600) / 1000 is 0.36.
    const ResultLine& metresPerSecond = ResultLinesOf(19)[0];
    EXPECT_EQ(metresPerSecond.Scale(0.1), 0.36000000000000004);
}

}  // namespace
}  // namespace merabor
