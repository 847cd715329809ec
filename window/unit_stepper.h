// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>
#include <QString>

// VScroll1: a vertical scroll bar whose positions are the rows of the unit list, -1 for none.
// What it shows is the unit at its position; it tells assistive technology when that changes,
// as UnitList tells its new name, so that the report does not depend on whether an
// accessibility interface for it exists yet.
class UnitStepper : public QScrollBar {
    Q_OBJECT

  public:
    explicit UnitStepper(QWidget* parent = nullptr);

    // The unit at the present position; empty for -1.
    QString unitShown() const;

    // The text of the unit list's row at `position`; empty for -1 and beyond the list.
    static QString UnitAt(int position);

  private:
    QString reported;  // the unit last told, the old text of the next change
};
