// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screen_reader_bridge.h"

// Makes Qt present the unit list, the unit scroll bar, the status bar's panel and the window's
// own menu through this program's own accessibility interfaces, chosen by the type of each
// control and made for `bridge`; everything else keeps Qt's. Install it before the window is
// made: Qt keeps the first interface it makes for an object.
void InstallAccessibleInterfaces(ScreenReaderBridge bridge);
