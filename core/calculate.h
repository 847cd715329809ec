// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion_table.h"
#include "number_conventions.h"

namespace merabor {

// The texts of Res1 .. Res5, UTF-8; an empty text is an empty box.
using ResultTexts = std::array<std::string, kResultBoxCount>;

// Runs the result lines of the unit at `index` on the input `text` exactly as typed. Every box
// starts empty; each line fills its own box or, if it fails (text that is not a number, a result
// beyond the range of a double), leaves it empty without touching the others. An index with no
// lines (-1, a separator row, anything outside the list) gives five empty texts.
ResultTexts Calculate(int index, std::string_view text, const NumberConventions& conventions);

}  // namespace merabor
