// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_accessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MenuAccessible::MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* MenuAccessible::menu() const { return static_cast<QMenu*>(widget()); }

QString MenuAccessible::text(QAccessible::Text t) const {
    const QString text = QAccessibleWidget::text(t);
    // When Qt gives the menu no name of its own, the menu's window title stands in. A menu with no
    // accessible name set still reads with a name.
    if (text.isEmpty() && t == QAccessible::Name) return menu()->windowTitle();
    return text;
}

// The entry that opens the menu, in the menu bar or in another menu.
QAccessibleInterface* MenuAccessible::parent() const {
    QAction* opener = menu()->menuAction();
    for (QObject* place : opener->associatedObjects()) {
        // The opener counts as the parent only once it is placed in a menu or a menu bar. A menu
        // whose opener sits nowhere else, such as one shown by itself, falls back to its widget
        // parent.
        if (qobject_cast<QMenu*>(place) != nullptr || qobject_cast<QMenuBar*>(place) != nullptr)
            return QAccessible::queryAccessibleInterface(opener);
    }
    return QAccessibleWidget::parent();
}

int MenuAccessible::childCount() const { return static_cast<int>(menu()->actions().size()); }

QAccessibleInterface* MenuAccessible::child(int index) const {
    const QList<QAction*> entries = menu()->actions();
    if (index < 0 || index >= entries.size()) return nullptr;
    // Children are indexed in the order of actions(), separators included, so child() and
    // indexOfChild() agree with each other and with childCount().
    return QAccessible::queryAccessibleInterface(entries.at(index));
}

int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    // An interface whose object is not one of this menu's actions gives -1.
    return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* MenuAccessible::childAt(int x, int y) const {
    // x and y are screen coordinates and are mapped into the menu first. A separator under the
    // point is not reported, although child() lists separators.
    QAction* entry = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    if (entry == nullptr || entry->isSeparator()) return nullptr;
    return QAccessible::queryAccessibleInterface(entry);
}
