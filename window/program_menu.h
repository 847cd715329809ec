// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

// The window's own menu, mnuPrograma. A type of its own, so that what tells assistive
// technology about its entries applies to this menu and not to the toolkit's other menus, the
// right-click menus of the text boxes among them.
class ProgramMenu : public QMenu {
    Q_OBJECT

  public:
    using QMenu::QMenu;
};
