// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_panel_accessible.h"

#include <QLabel>

StatusPanelAccessible::StatusPanelAccessible(QLabel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

QLabel* StatusPanelAccessible::panel() const { return static_cast<QLabel*>(widget()); }

QString StatusPanelAccessible::shownText() const { return panel()->text(); }

QString StatusPanelAccessible::text(QAccessible::Text t) const {
    // Name and value both read the label's current text, so the name follows the unit shown.
    if (t == QAccessible::Name || t == QAccessible::Value) return shownText();
    return QAccessibleWidget::text(t);
}

void* StatusPanelAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The static_cast selects the ReadOnlyText base part, whose address differs from `this` in a
    // class with two bases.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}
