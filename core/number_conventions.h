// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace merabor {

// How the user's locale writes numbers, handed in by whoever knows the locale. The core reads
// no process-wide locale, so the same input always gives the same output for the same conventions.
struct NumberConventions {
    std::string decimalSeparator = ".";  // UTF-8
    std::string minusSign = "-";         // UTF-8; ASCII '-' is always accepted on input as well
};

}  // namespace merabor
