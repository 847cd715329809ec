// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

// A combo box tells assistive technology of a new row with the row's shown text as its new
// value, and Qt's UI Automation bridge has that very text said (a notification of the value).
// Where a row is said otherwise than it is shown (spoken_row.h), the list calls this as its
// index changes, before the toolkit tells the new value: that value change of `list`, the next
// one it tells, then carries `spoken` instead. Every other event passes unchanged, and once that
// one has passed (or the event loop turns without it) nothing is changed any more.
void TellNextValueChangeAs(QObject* list, const QString& spoken);
