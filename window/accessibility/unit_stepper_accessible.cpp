// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_stepper_accessible.h"

#include "unit_stepper.h"

// A change of the text is told by the bar itself, whether or not this interface exists yet.
UnitStepperAccessible::UnitStepperAccessible(UnitStepper* bar, ScreenReaderBridge bridge)
    : QAccessibleWidget(bar, QAccessible::SpinBox), bridge(bridge) {}

UnitStepper* UnitStepperAccessible::bar() const { return static_cast<UnitStepper*>(widget()); }

QString UnitStepperAccessible::shownText() const { return bar()->unitSpoken(); }

QString UnitStepperAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shownText();
    return QAccessibleWidget::text(t);
}

// Changeable, as a spin button's text is. Screen readers keep the text of an unchangeable object
// for a while (Orca 48 for two seconds) and would say the unit of a moment ago.
QAccessible::State UnitStepperAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    return state;
}

void* UnitStepperAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (bridge == ScreenReaderBridge::AtSpi) {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QStringList UnitStepperAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void UnitStepperAccessible::doAction(const QString& actionName) {
    if (actionName == increaseAction()) {
        bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else if (actionName == decreaseAction()) {
        bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QVariant UnitStepperAccessible::currentValue() const { return bar()->value(); }

void UnitStepperAccessible::setCurrentValue(const QVariant& value) {
    bar()->setValue(value.toInt());
}

QVariant UnitStepperAccessible::maximumValue() const { return bar()->maximum(); }

QVariant UnitStepperAccessible::minimumValue() const { return bar()->minimum(); }

QVariant UnitStepperAccessible::minimumStepSize() const { return bar()->singleStep(); }
