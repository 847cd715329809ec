// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QString>

// The unit list: a drop-down list that reports every choice of a row exactly once. The user's
// pick of a new row changes the index and then activates the row; a pick of the row already
// chosen only activates it; a change made in code only changes the index. `chosen` follows
// each of them once.
class UnitList : public QComboBox {
    Q_OBJECT

  public:
    explicit UnitList(QWidget* parent = nullptr);
    void showPopup() override;
    // The chosen unit's name as the closed list shows it: whole where it fits the field, else
    // cut short with an ellipsis rather than in the middle of a letter. The open list and the
    // status bar show it whole.
    QString ShownName() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  signals:
    void chosen();

  private:
    // Whether the index has changed since the list last opened: an activation after a change
    // belongs to that change, which has already been reported.
    bool changedSinceOpened = false;

    QString AccessibleName();
    void TellNameIfChanged();
    QString toldName;  // the accessible name last told, or found before the first change
};
