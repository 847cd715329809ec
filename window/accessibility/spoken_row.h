// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a screen reader is given to say for a row of the unit list. A unit row is said as it is
// shown. A separator row shows dashes, which a screen reader either drops (NVDA at its usual
// punctuation level) or reads out dash by dash (Orca): it is said as the word "разделител"
// instead, wherever the list, its open rows or the scroll bar beside it tell it. What the row
// shows stays as it is.
QString SpokenRow(int position);  // empty for -1 and beyond the list
