// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_icon.h"

#include "merabor.xpm"

QPixmap ProgramPicture() { return QPixmap(merabor_xpm); }
