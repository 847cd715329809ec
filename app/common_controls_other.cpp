// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_controls.h"

void InitialiseCommonControls() {}
