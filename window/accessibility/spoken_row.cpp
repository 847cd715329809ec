// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_row.h"

#include "unit_catalogue.h"

QString SpokenRow(int position) {
    // Gives an empty string for -1 (no unit chosen) and for any position past the catalogue.
    if (!merabor::IsRowIndex(position)) return {};
    const merabor::UnitEntry& row = merabor::kUnitRows[static_cast<std::size_t>(position)];
    if (row.isSeparator) return QStringLiteral("разделител");
    // Converted with its size, not up to a terminator.
    return QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
}
