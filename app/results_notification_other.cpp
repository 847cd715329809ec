// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_notification.h"

// Qt carries the window's announcements to AT-SPI itself (from Qt 6.8 on).
void NotifyAnnouncedResults(Form1&) {}
