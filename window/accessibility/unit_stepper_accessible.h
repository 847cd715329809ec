// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include "read_only_text.h"
#include "screen_reader_bridge.h"

class UnitStepper;

// How VScroll1 presents itself to assistive technology.
//
// The bar scrolls nothing: each position is a row of the unit list, and the bar steps through
// them one at a time, the job of a spin button. So it is presented as one, which lets it say what
// it points at: its text is the unit at its position, which a screen reader reads out as the bar
// moves. A scroll bar would only have its number to say: screen readers take the words for a
// value from the AT-SPI "valuetext" attribute, and Qt 6.4's bridge gives no attributes at all.
// Its name is its purpose, its value the position, -1 for no unit.
class UnitStepperAccessible : public QAccessibleWidget,
                              public QAccessibleValueInterface,
                              public ReadOnlyText {
  public:
    UnitStepperAccessible(UnitStepper* bar, ScreenReaderBridge bridge);

    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  protected:
    QString shownText() const override;

  private:
    UnitStepper* bar() const;

    ScreenReaderBridge bridge;
};
