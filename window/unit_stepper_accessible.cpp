/*
 * Presents a scroll bar to assistive technology as a changeable spin box whose value text is the
 * unit row at its position. Its number, limits and step are read from and written to the bar, and
 * the increase and decrease actions step it. Every change, whatever its source, therefore passes
 * through the bar's valueChanged, where the whole old text is told as replaced by the new.
 */
#include "unit_stepper_accessible.h"

#include <QScrollBar>

#include "unit_catalogue.h"

namespace {

// Out-of-range positions, -1 among them, give an empty text; otherwise the row's text is converted
// from UTF-8 with its length given, so it need not end in a null.
QString UnitAt(int position) {
    if (!merabor::IsRowIndex(position)) return {};
    const std::string_view unit = merabor::kUnitRows[static_cast<std::size_t>(position)].text;
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

}  // namespace

UnitStepperAccessible::UnitStepperAccessible(QScrollBar* bar)
    : QAccessibleWidget(bar, QAccessible::SpinBox) {
    // The text changes with the position: a screen reader that keeps texts is told.
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar,
                     [bar, shown = UnitAt(bar->value())](int position) mutable {
                         // The captured shown starts as the text at the position when the
                         // interface was made, and then holds the text last told, the old text of
                         // the next change.
                         const QString now = UnitAt(position);
                         QAccessibleTextUpdateEvent changed(bar, 0, shown, now);
                         QAccessible::updateAccessibility(&changed);
                         shown = now;
                     });
}

QScrollBar* UnitStepperAccessible::bar() const { return static_cast<QScrollBar*>(widget()); }

QString UnitStepperAccessible::shownText() const { return UnitAt(bar()->value()); }

// Only Value is replaced by the unit text; the name and other texts come from the widget.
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
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList UnitStepperAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

// Each step goes through triggerAction by the bar's single step, as its arrows do; at either end
// the position stays, and nothing is told.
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

// setValue keeps the position within the bar's range, and a value that is not a number becomes 0.
void UnitStepperAccessible::setCurrentValue(const QVariant& value) {
    bar()->setValue(value.toInt());
}

QVariant UnitStepperAccessible::maximumValue() const { return bar()->maximum(); }

QVariant UnitStepperAccessible::minimumValue() const { return bar()->minimum(); }

QVariant UnitStepperAccessible::minimumStepSize() const { return bar()->singleStep(); }
