// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes Qt present the unit list, the unit scroll bar, the status bar's panel and the window's
// own menu through this program's own accessibility interfaces, chosen by the type of each
// control; everything else keeps Qt's. Install it before the window is made: Qt keeps the first
// interface it makes for an object. Installing it again does nothing.
void InstallAccessibleInterfaces();
