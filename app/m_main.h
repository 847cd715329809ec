// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start routine: prepares the platform's controls and shows the window, then returns; the
// program lives as long as that window.
namespace mMain {
void Main();
}
