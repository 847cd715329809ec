// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility_presentation.h"

#include "accessible_factory.h"

// Windows screen readers read the program through Qt's UI Automation bridge, which turns a
// numeric value into a range and has a unit list's new value said as it is chosen: the unit
// list and the scroll bar present themselves accordingly (accessible_factory.h).
void ChooseAccessibilityPresentation() {
    InstallAccessibleInterfaces(ScreenReaderBridge::UiAutomation);
}
