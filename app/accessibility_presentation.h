// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chooses, once, before the window is made, how its controls present themselves to assistive
// technology on this platform: through the program's own interfaces where a screen reader has
// been heard to read them right (Orca on Linux), through Qt's standard ones elsewhere.
void ChooseAccessibilityPresentation();
