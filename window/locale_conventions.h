// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "number_conventions.h"

// The number conventions of `locale` as the core takes them. Read where they are used rather
// than kept, so a change of the user's locale is followed.
merabor::NumberConventions NumberConventionsOf(const QLocale& locale);
