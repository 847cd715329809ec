// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The program's 32 x 32 picture: a calculator in front of a written sheet, with a pencil.
QPixmap ProgramPicture();
