// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_panel.h"

#include <QEvent>
#include <QStatusBar>

namespace {

constexpr int kLeftGap = 2;  // as the bar leaves left of its first panel

}  // namespace

StatusPanel::StatusPanel(QStatusBar* bar) : QLabel(bar) {
    bar->installEventFilter(this);
    FillTheBar();
}

bool StatusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) FillTheBar();
    return QLabel::eventFilter(watched, event);
}

void StatusPanel::FillTheBar() {
    const QWidget* bar = parentWidget();
    setGeometry(kLeftGap, 0, bar->width() - kLeftGap, bar->height());
}
