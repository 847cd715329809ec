// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_list.h"

#include <QAccessible>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <utility>

#include "spoken_row.h"
#include "spoken_value_change.h"

UnitList::UnitList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        changedSinceOpened = true;
        // The toolkit tells the new value once this signal has run, as the row shows it.
        if (const QString spoken = SpokenRow(currentIndex()); spoken != currentText())
            TellNextValueChangeAs(this, spoken);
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

QString UnitList::ShownName() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the name within the field less a pixel on each side.
    const int room =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
            .width() -
        2;
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, room);
}

// Drawn as the toolkit draws a list that cannot be typed into, with the name as shown.
void UnitList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownName();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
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
