// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include "read_only_text.h"

class QLabel;

// How Panel1, the status bar's panel, presents itself to assistive technology: its name and its
// text are the unit it shows, its purpose is the description. (Qt's own interface for a label
// lets an accessible name take the place of the text and has no text interface.)
class StatusPanelAccessible : public QAccessibleWidget, public ReadOnlyText {
  public:
    explicit StatusPanelAccessible(QLabel* panel);

    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

  protected:
    QString shownText() const override;

  private:
    QLabel* panel() const;
};
