// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_list.h"

#include <QAccessible>
#include <utility>

UnitList::UnitList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        changedSinceOpened = true;
        // The list is named by the unit it shows: a new row is a new name. Said before the list
        // reports its new value, so that a screen reader reading the value has the new name.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        emit chosen();
    });
    // The keys and the mouse wheel activate only after a change; the open list also activates
    // the row that was already chosen.
    connect(this, &QComboBox::activated, this, [this] {
        if (!std::exchange(changedSinceOpened, true)) emit chosen();
    });
}

void UnitList::showPopup() {
    changedSinceOpened = false;
    QComboBox::showPopup();
}
