// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chooses, once, before the window is made, how its controls present themselves to assistive
// technology: the program's own interfaces, made for the way this platform hands them to
// screen readers.
void ChooseAccessibilityPresentation();
