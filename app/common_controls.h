// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the platform's common control classes where the platform has them (Windows), so
// that the window is drawn in the current visual style. Any failure is ignored. Elsewhere the
// toolkit needs nothing of the kind and this does nothing.
void InitialiseCommonControls();
