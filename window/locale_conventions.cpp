// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_conventions.h"

// Takes the decimal point, then the negative sign, as UTF-8 strings, since either may span several
// characters.
merabor::NumberConventions NumberConventionsOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.negativeSign().toStdString()};
}
