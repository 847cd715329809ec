// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QMenu;

// How a menu of Form1 (mnuPrograma) presents itself to assistive technology: as Qt presents a
// menu, with its entries as children whatever their role. Qt's own menu interface does not find
// an entry that is not a menu item or a separator among its children, which would leave the
// check box entries of MenuItemAccessible outside the tree that screen readers walk.
class MenuAccessible : public QAccessibleWidget {
  public:
    explicit MenuAccessible(QMenu* menu);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

  private:
    QMenu* menu() const;
};
