// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The way the platform hands the window's accessibility interfaces to screen readers. A few
// controls must present themselves differently to each to be read right; the start routine
// names the platform's.
enum class ScreenReaderBridge {
    // AT-SPI, through which Orca reads the program on Linux.
    AtSpi,
    // UI Automation, through which NVDA, Narrator and JAWS read it on Windows.
    UiAutomation,
};
