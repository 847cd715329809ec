// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_stepper.h"

#include <QAccessible>

#include "unit_catalogue.h"

UnitStepper::UnitStepper(QWidget* parent) : QScrollBar(parent), reported(unitShown()) {
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        const QString now = unitShown();
        QAccessibleTextUpdateEvent changed(this, 0, reported, now);
        QAccessible::updateAccessibility(&changed);
        reported = now;
    });
}

QString UnitStepper::unitShown() const { return UnitAt(value()); }

QString UnitStepper::UnitAt(int position) {
    if (!merabor::IsRowIndex(position)) return {};
    const std::string_view unit = merabor::kUnitRows[static_cast<std::size_t>(position)].text;
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}
