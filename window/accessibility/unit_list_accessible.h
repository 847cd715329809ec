// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include "screen_reader_bridge.h"

class QComboBox;

// How Combo1, the unit list, presents itself to assistive technology. The row it shows is said
// as spoken_row.h has it: a separator row as a word, not its dashes.
//
// For AT-SPI its name is the unit it shows, as a screen reader expects of a closed list and as
// Qt itself names a combo box on Linux; with no unit chosen, the name is the list's purpose, the
// widget's accessible name. The description, said whenever the list gets the focus, tells the
// purpose in words of its own: a screen reader drops a description too like the name beside it.
// Its value is the position of the chosen row, -1 for none. Qt's AT-SPI bridge reports a new
// choice in a combo box without a value as a change of name, which screen readers drop as
// redundant for this role, and Qt 6.4 gives a combo box no selection interface they could
// follow instead; a change of value they do present, reading the new name with it. So a unit
// chosen with the keys is heard.
//
// For UI Automation its name is its purpose and its value the unit as text, as Qt presents a
// combo box there: Qt's bridge has each new value said as it is chosen, and would turn a numeric
// value into a range, which a Windows screen reader reads out as a percentage.
class UnitListAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    UnitListAccessible(QComboBox* list, ScreenReaderBridge bridge);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The list that opens below it, as Qt's own combo box interface has it.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    QComboBox* list() const;

    ScreenReaderBridge bridge;
};
