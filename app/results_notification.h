// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Form1;

// Has the results that `form` announces said by the platform's screen readers where the toolkit
// does not carry the announcement there itself: on Windows with a Qt older than 6.8, as a UI
// Automation notification. Elsewhere (Linux, whose Qt does; a Windows Qt 6.8, which does too)
// this does nothing.
void NotifyAnnouncedResults(Form1& form);
