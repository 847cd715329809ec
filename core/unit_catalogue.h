// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace merabor {

// Position of a row in the unit list; -1 means that no row is selected.
using UnitIndex = std::int16_t;
inline constexpr UnitIndex kNoUnit = -1;

inline constexpr std::string_view SEPARATOR_TEXT = "- - - - - - - - - -";

struct UnitEntry {
    std::string_view text;  // UTF-8, shown unchanged
    bool isSeparator;
};

inline constexpr UnitEntry Unit(std::string_view text) { return {text, false}; }
inline constexpr UnitEntry kSeparatorRow{SEPARATOR_TEXT, true};

// The rows of the unit list in the order the user sees them; a row's position is its index.
inline constexpr std::array<UnitEntry, 33> kUnitRows{{
    Unit("Ват"),  // power
    Unit("Киловат"),
    Unit("Мегават"),
    Unit("К.С"),
    kSeparatorRow,
    Unit("Инч"),  // length
    Unit("Милиметри"),
    Unit("Сантиметри"),
    Unit("Метри"),
    Unit("Километър"),
    kSeparatorRow,
    Unit("Милиграм"),  // mass
    Unit("Грам"),
    Unit("Килограм"),
    Unit("Тон"),
    kSeparatorRow,
    Unit("Стотинки"),  // money
    Unit("Лева"),
    kSeparatorRow,
    Unit("Метри в секунда"),  // speed and distance
    Unit("Километри в час"),
    Unit("Светлинна година"),
    Unit("Морска миля"),
    Unit("Миля"),
    Unit("Километър ->Миля ->М.миля"),
    Unit("Фут"),
    kSeparatorRow,
    Unit("Хектар"),  // area
    Unit("Декар"),
    kSeparatorRow,
    Unit("Секунди"),  // time
    Unit("Минути"),
    Unit("Час"),
}};

inline constexpr int kUnitRowCount = static_cast<int>(kUnitRows.size());

constexpr bool IsRowIndex(int index) { return index >= 0 && index < kUnitRowCount; }

}  // namespace merabor
