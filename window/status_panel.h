// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QStatusBar;

// The status bar's one panel. A bar lays out its panels 3 pixels below its top and 2 above its
// bottom, which leave a bar 17 high, as the window's is, too little for a line of the usual
// fonts, and less still as the display's scale rounds the font: the panel stands over the bar's
// whole height instead, from its third pixel to its right end, and follows the bar's size.
class StatusPanel : public QLabel {
    Q_OBJECT

  public:
    explicit StatusPanel(QStatusBar* bar);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillTheBar();
};
