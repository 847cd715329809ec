// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculate.h"

#include <cmath>

#include "number_text.h"

namespace merabor {

ResultTexts Calculate(int index, std::string_view text, const NumberConventions& conventions) {
    ResultTexts results;
    // The input cannot change while the lines run, so reading it once serves every line.
    const std::optional<double> x = NumberFromText(text, conventions);

    for (const ResultLine& line : ResultLinesOf(index)) {
        std::string& box = results[static_cast<std::size_t>(SlotNumber(line.slot))];
        if (line.kind == LineKind::Echo) {
            box.assign(text).append(line.suffix);
            continue;
        }
        if (!x) continue;
        const double result = line.Scale(*x);
        if (!std::isfinite(result)) continue;
        box = TextFromNumber(result, conventions).append(line.suffix);
    }
    return results;
}

}  // namespace merabor
