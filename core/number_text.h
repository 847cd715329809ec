// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "number_conventions.h"

namespace merabor {

// Reads a number the way a user types it:
//   blanks* sign? digits [separator digits] [(E|e) sign? digits] blanks*
// Blanks are spaces, tabs and no-break spaces. The sign is '+', '-' or the locale's minus sign.
// The separator is '.' or the locale's decimal separator, at most one of them; there must be a
// digit before or after it. Digit grouping, "inf", "nan", hexadecimal and anything else fail.
// A value beyond the range of a double fails; a non-zero value too small for any double reads
// as zero of its sign, the nearest double, as IEEE rounding gives it.
std::optional<double> NumberFromText(std::string_view text, const NumberConventions& conventions);

// Writes a finite number with at most 15 significant digits, rounded to nearest, no trailing
// zeros and no digit grouping. Magnitudes from 1E-06 up to (but excluding) 1E+15, judged after
// rounding, are written plainly ("0.000001", "999999999999999"); the rest in exponent form with
// at least two exponent digits ("1E+15", "1.5E-07"). Negative zero is written "0". A non-finite
// value gives the empty text: it is never shown.
std::string TextFromNumber(double value, const NumberConventions& conventions);

}  // namespace merabor
