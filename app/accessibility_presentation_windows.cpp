// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility_presentation.h"

// Qt's standard presentation, which Windows screen readers know. The program's own interfaces
// were written for and heard with Orca; no Windows screen reader has been heard reading them,
// and one may read the unit list, whose value is a number from -1 to 32, as a range.
void ChooseAccessibilityPresentation() {}
