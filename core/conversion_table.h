// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "unit_catalogue.h"

namespace merabor {

inline constexpr int kResultBoxCount = 5;

// The result box a line writes into: Res1 .. Res5.
enum class Slot : std::uint8_t { Res1, Res2, Res3, Res4, Res5 };

constexpr int SlotNumber(Slot slot) { return static_cast<int>(slot); }  // 0 for Res1

enum class LineKind : std::uint8_t {
    Scaled,  // the input number multiplied or divided by the operand
    Echo,    // the input text exactly as typed
};

enum class Operation : std::uint8_t { Multiply, Divide };

// A literal, or the double quotient of two literals. The quotient is taken in double precision
// before the input is scaled, so x * (3600 / 1000) rather than (x * 3600) / 1000.
struct Operand {
    double dividend;
    double divisor = 1.0;

    constexpr double Value() const { return dividend / divisor; }
};

struct ResultLine {
    UnitIndex unit;
    Slot slot;
    LineKind kind;
    Operation operation;
    Operand operand;
    std::string_view suffix;  // UTF-8; always begins with one space

    // Only meaningful for scaled lines.
    constexpr double Scale(double x) const {
        return operation == Operation::Multiply ? x * operand.Value() : x / operand.Value();
    }
};

namespace table_detail {

constexpr ResultLine Times(UnitIndex unit, Slot slot, Operand operand, std::string_view suffix) {
    return {unit, slot, LineKind::Scaled, Operation::Multiply, operand, suffix};
}
constexpr ResultLine Over(UnitIndex unit, Slot slot, double divisor, std::string_view suffix) {
    return {unit, slot, LineKind::Scaled, Operation::Divide, {divisor}, suffix};
}
constexpr ResultLine Echo(UnitIndex unit, Slot slot, std::string_view suffix) {
    return {unit, slot, LineKind::Echo, Operation::Multiply, {1.0}, suffix};
}

using enum Slot;

}  // namespace table_detail

// Every result line of every unit, grouped by unit in list order, each unit's lines in slot order.
// The decimal literals are exactly the factors the program is defined by (the inch and foot
// factors are 15-digit decimals, not 1/25.4 and friends, whose doubles differ in the last places).
inline constexpr std::array<ResultLine, 65> kResultLines = [] {
    using namespace table_detail;
    return std::array<ResultLine, 65>{{
        Times(0, Res1, {0.001}, " кват"),
        Times(0, Res2, {0.000001}, " мгват"),
        Times(1, Res1, {1000}, " ват"),
        Times(1, Res2, {0.001}, " мгват"),
        Times(1, Res3, {1.36}, " К.С"),
        Times(2, Res1, {1000000}, " ват"),
        Times(2, Res2, {1000}, " кват"),
        Times(3, Res1, {0.736}, " кват"),

        Times(5, Res1, {25.4}, " мм"),
        Times(5, Res2, {2.54}, " см"),
        Times(5, Res3, {0.0254}, " м"),
        Times(6, Res1, {0.1}, " см"),
        Times(6, Res2, {0.001}, " м"),
        Times(6, Res3, {0.000001}, " км"),
        Times(6, Res4, {0.0393700787401575}, " инч"),
        Times(6, Res5, {0.00328083989501312}, " фут"),
        Times(7, Res1, {10}, " мм"),
        Times(7, Res2, {0.01}, " м"),
        Times(7, Res3, {0.00001}, " км"),
        Times(7, Res4, {0.393700787401575}, " инч"),
        Times(7, Res5, {0.0328083989501312}, " фут"),
        Times(8, Res1, {1000}, " мм"),
        Times(8, Res2, {100}, " см"),
        Times(8, Res3, {0.001}, " км"),
        Times(8, Res4, {39.3700787401575}, " инч"),
        Times(8, Res5, {3.28083989501312}, " фут"),
        Times(9, Res1, {1000000}, " мм"),
        Times(9, Res2, {100000}, " см"),
        Times(9, Res3, {1000}, " м"),
        Times(9, Res4, {39370.0787401575}, " инч"),
        Times(9, Res5, {3280.83989501312}, " фут"),

        Times(11, Res1, {0.001}, " г"),
        Times(11, Res2, {0.000001}, " кг"),
        Times(12, Res1, {1000}, " мг"),
        Times(12, Res2, {0.001}, " кг"),
        Times(12, Res3, {0.000001}, " тон"),
        Times(13, Res1, {1000000}, " мг"),
        Times(13, Res2, {1000}, " г"),
        Times(13, Res3, {0.001}, " тон"),
        Times(14, Res1, {1000000}, " г"),
        Times(14, Res2, {1000}, " кг"),

        Times(16, Res1, {0.01}, " лв"),
        Times(17, Res1, {100}, " ст"),

        Times(19, Res1, {3600, 1000}, " км/ч"),
        Echo(19, Res2, " м/сек"),
        Times(20, Res1, {1000, 3600}, " м/сек"),
        Echo(20, Res2, " км/ч"),
        Times(21, Res1, {9460530000000000}, " м"),
        Times(21, Res2, {9460530000000000, 1000}, " км"),
        Times(22, Res1, {1852}, " м"),
        Times(22, Res2, {1852, 1000}, " км"),
        Times(23, Res1, {1609.344}, " м"),
        Times(23, Res2, {1609.344, 1000}, " км"),
        Times(24, Res1, {1000, 1852}, " м.миля"),
        Times(24, Res2, {1000, 1609.344}, " миля"),
        Times(25, Res1, {0.3048}, " м"),
        Times(25, Res2, {0.0003048}, " км"),

        Times(27, Res1, {10000}, " кв. м"),
        Times(28, Res1, {1000}, " кв. м"),

        Over(30, Res1, 60, " мин"),
        Over(30, Res2, 3600, " час"),
        Times(31, Res1, {60}, " сек"),
        Over(31, Res2, 60, " час"),
        Times(32, Res1, {3600}, " сек"),
        Times(32, Res2, {60}, " мин"),
    }};
}();

// The lines of one unit, in the order they run; empty for -1, a separator row or any index
// outside the list.
std::span<const ResultLine> ResultLinesOf(int index);

}  // namespace merabor
