// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "spoken_row.h"

UnitListAccessible::UnitListAccessible(QComboBox* list, ScreenReaderBridge bridge)
    : QAccessibleWidget(list, QAccessible::ComboBox), bridge(bridge) {}

QComboBox* UnitListAccessible::list() const { return static_cast<QComboBox*>(widget()); }

QString UnitListAccessible::text(QAccessible::Text t) const {
    // Looked up once for both Name and Value; it is empty when no unit is chosen.
    const QString row = SpokenRow(list()->currentIndex());
    switch (t) {
        case QAccessible::Name:
            // With no unit chosen, or for UI Automation, the list's purpose: the widget's
            // accessible name.
            if (bridge == ScreenReaderBridge::UiAutomation || row.isEmpty())
                return QAccessibleWidget::text(QAccessible::Name);
            // AT-SPI with a unit chosen: the name is the shown unit, with a separator row given as
            // its word.
            return row;
        case QAccessible::Value:
            // On both bridges the value text is the spoken row.
            return row;
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State UnitListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Always expandable, and expanded exactly while the popup view is on screen.
    state.expanded = list()->view()->isVisible();
    return state;
}

void* UnitListAccessible::interface_cast(QAccessible::InterfaceType t) {
    // For UI Automation the numeric value interface is withheld, leaving the value as text.
    if (t == QAccessible::ValueInterface && bridge == ScreenReaderBridge::AtSpi)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int UnitListAccessible::childCount() const { return 1; }

QAccessibleInterface* UnitListAccessible::child(int index) const {
    // The popup's item view is the only child, at index 0; any other index gives null.
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int UnitListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == list()->view() ? 0 : -1;
}

QStringList UnitListAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void UnitListAccessible::doAction(const QString& actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // Both actions toggle: they open the popup when it is hidden and close it when it is
        // shown.
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QVariant UnitListAccessible::currentValue() const { return list()->currentIndex(); }

void UnitListAccessible::setCurrentValue(const QVariant& value) {
    const int row = value.toInt();
    // Out-of-range rows are ignored. For example, with 10 rows a value of 10 does nothing, while
    // -1 clears the choice. A value that is not a number converts to 0, the first row.
    if (row >= -1 && row < list()->count()) list()->setCurrentIndex(row);
}

// An empty list gives -1, equal to the minimum.
QVariant UnitListAccessible::maximumValue() const { return list()->count() - 1; }

QVariant UnitListAccessible::minimumValue() const { return -1; }

QVariant UnitListAccessible::minimumStepSize() const { return 1; }
