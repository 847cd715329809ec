// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_stepper.h"

#include <QAccessible>

#include "spoken_row.h"

// reported starts as the text at the initial position, so that the first change tells the right
// old text.
UnitStepper::UnitStepper(QWidget* parent) : QScrollBar(parent), reported(unitSpoken()) {
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        const QString now = unitSpoken();
        // Position 0 with both whole texts tells the change as replacing all of the text.
        QAccessibleTextUpdateEvent changed(this, 0, reported, now);
        QAccessible::updateAccessibility(&changed);
        reported = now;
    });
}

QString UnitStepper::unitSpoken() const { return SpokenRow(value()); }
