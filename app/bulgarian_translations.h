// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the toolkit's own texts Bulgarian whatever the user's locale, as the program's are: the
// entries of the text boxes' and the scroll bar's right-click menus, the buttons of message
// boxes. Qt's Bulgarian translation is taken from inside the program where the build put it
// there (Windows), else from Qt's translations folder. A missing translation leaves Qt's
// English texts and is no reason not to start. Loading again does nothing.
void LoadBulgarianTranslations();
