// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_list.h"

#include <QAccessible>
#include <QEvent>
#include <utility>

UnitList::UnitList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        changedSinceOpened = true;
        TellNameIfChanged();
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

bool UnitList::event(QEvent* event) {
    // Polished before it is first shown, once its accessible name is set: the name to compare
    // the first change with.
    if (event->type() == QEvent::Polish) toldName = AccessibleName();
    return QComboBox::event(event);
}

QString UnitList::AccessibleName() {
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Where the list is named by its unit, a new row is a new name, told before the list reports
// its new value so that a screen reader reading the value has the new name. Where its name is
// its purpose, nothing is told: a reader would say the unchanged name again.
void UnitList::TellNameIfChanged() {
    QString name = AccessibleName();
    if (name == toldName) return;
    toldName = std::move(name);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}
