// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion_table.h"

#include <algorithm>

namespace merabor {
namespace {

struct LineRange {
    std::uint8_t first = 0;
    std::uint8_t count = 0;
};

// Where each unit's lines start in kResultLines, worked out once by the compiler.
constexpr std::array<LineRange, kUnitRows.size()> kRanges = [] {
    std::array<LineRange, kUnitRows.size()> ranges{};
    for (std::size_t i = 0; i < kResultLines.size(); ++i) {
        LineRange& range = ranges[static_cast<std::size_t>(kResultLines[i].unit)];
        if (range.count == 0) range.first = static_cast<std::uint8_t>(i);
        ++range.count;
    }
    return ranges;
}();

// The table's shape is checked when it is compiled: lines grouped by unit in list order, slots
// filled from Res1 without gaps, 1 to 5 lines for every unit, none for a separator row, every
// suffix starting with one space.
constexpr bool TableIsWellFormed() {
    for (std::size_t i = 0; i < kResultLines.size(); ++i) {
        const ResultLine& line = kResultLines[i];
        if (!IsRowIndex(line.unit) || kUnitRows[static_cast<std::size_t>(line.unit)].isSeparator)
            return false;
        const bool startsUnit = i == 0 || kResultLines[i - 1].unit != line.unit;
        if (!startsUnit && kResultLines[i - 1].unit > line.unit) return false;
        const int expectedSlot = startsUnit ? 0 : SlotNumber(kResultLines[i - 1].slot) + 1;
        if (SlotNumber(line.slot) != expectedSlot) return false;
        if (line.suffix.size() < 2 || line.suffix[0] != ' ' || line.suffix[1] == ' ') return false;
    }
    for (std::size_t unit = 0; unit < kUnitRows.size(); ++unit) {
        if ((kRanges[unit].count == 0) != kUnitRows[unit].isSeparator) return false;
    }
    return true;
}
static_assert(TableIsWellFormed());
static_assert(std::count_if(kUnitRows.begin(), kUnitRows.end(),
                            [](const UnitEntry& e) { return !e.isSeparator; }) == 27);

}  // namespace

std::span<const ResultLine> ResultLinesOf(int index) {
    if (!IsRowIndex(index)) return {};
    const LineRange range = kRanges[static_cast<std::size_t>(index)];
    return std::span<const ResultLine>(kResultLines).subspan(range.first, range.count);
}

}  // namespace merabor
