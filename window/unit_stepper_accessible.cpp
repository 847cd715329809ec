#include "unit_stepper_accessible.h"

#include <QScrollBar>

#include "unit_catalogue.h"

UnitStepperAccessible::UnitStepperAccessible(QScrollBar* bar)
    : QAccessibleWidget(bar, QAccessible::SpinBox) {}

QScrollBar* UnitStepperAccessible::bar() const { return static_cast<QScrollBar*>(widget()); }

QString UnitStepperAccessible::shownText() const {
    const int row = bar()->value();
    if (!merabor::IsRowIndex(row)) return {};
    const std::string_view unit = merabor::kUnitRows[static_cast<std::size_t>(row)].text;
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

QString UnitStepperAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shownText();
    return QAccessibleWidget::text(t);
}

void* UnitStepperAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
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
