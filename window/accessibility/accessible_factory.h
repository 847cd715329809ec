// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screen_reader_bridge.h"

// Makes Qt present the unit scroll bar, the status bar's panel, the window's own menu and, for
// AT-SPI, the unit list through this program's own accessibility interfaces, chosen by the type
// of each control; everything else keeps Qt's. Install it before the window is made: Qt keeps
// the first interface it makes for an object.
//
// For UI Automation the unit list keeps Qt's own interface: its name is its purpose and its
// value the unit, and Qt's bridge has a new unit said as it is chosen. The program's own
// interface for AT-SPI names the list by its unit and gives it a numeric value, which Qt's bridge
// would turn into a range, read out by a Windows screen reader as a number.
void InstallAccessibleInterfaces(ScreenReaderBridge bridge);
