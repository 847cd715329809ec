// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility_presentation.h"

#include "accessible_factory.h"

// Orca, through AT-SPI, has been heard reading the program's own interfaces right: the unit
// list named by its unit, the scroll bar as a spin button over the units, the menu entry as a
// check box.
void ChooseAccessibilityPresentation() { InstallAccessibleInterfaces(ScreenReaderBridge::AtSpi); }
