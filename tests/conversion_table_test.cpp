// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's shape is proved when it is compiled (core/conversion_table.cpp), and what each
// unit's lines show is checked through Calculate (calculate_test, golden_table_test). What
// neither can see is the order of a quotient's operations, which the 15 digits shown hide.
#include <gtest/gtest.h>

#include "conversion_table.h"

namespace merabor {
namespace {

TEST(ConversionTable, QuotientsAreTakenBeforeScaling) {
    // 0.1 * 3.6 is 0.36000000000000004 in doubles, (0.1 * 3600) / 1000 is 0.36.
    const ResultLine& metresPerSecond = ResultLinesOf(19)[0];
    EXPECT_EQ(metresPerSecond.Scale(0.1), 0.36000000000000004);
}

}  // namespace
}  // namespace merabor
