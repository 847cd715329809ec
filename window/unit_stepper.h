// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>
#include <QString>

// VScroll1: a vertical scroll bar whose positions are the rows of the unit list, -1 for none.
// What it says to assistive technology is the row at its position, as that row is said
// (spoken_row.h); it tells when that changes, as UnitList tells its new name, so that the report
// does not depend on whether an accessibility interface for it exists yet.
class UnitStepper : public QScrollBar {
    Q_OBJECT

  public:
    explicit UnitStepper(QWidget* parent = nullptr);

    // The row at the present position as a screen reader says it; empty for -1.
    QString unitSpoken() const;

  private:
    QString reported;  // the text last told, the old text of the next change
};
