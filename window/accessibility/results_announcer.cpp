// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_announcer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "announcement_timer.h"

// The timer is set at once, so `pending` is never null once the announcer exists: each Announce
// method calls it unguarded.
ResultsAnnouncer::ResultsAnnouncer(const std::array<QLineEdit*, 5>& boxes, QObject* parent)
    : QObject(parent), boxes(boxes) {
    SetTimer(new EventLoopAnnouncementTimer(this));
}

void ResultsAnnouncer::SetTimer(AnnouncementTimer* timer) {
    // Deleting the old timer drops its connection and any announcement it still had due; only the
    // new timer is then connected.
    delete pending;
    pending = timer;
    pending->setParent(this);
    connect(pending, &AnnouncementTimer::timeout, this, &ResultsAnnouncer::AnnounceNow);
}

void ResultsAnnouncer::AnnounceNow() {
    // Stopped first, so that a delayed announcement still due is not said a second time after this
    // one.
    pending->Stop();
    const QString message = Message();
    // With every box empty, neither the screen reader nor `announced` gets anything.
    if (message.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(boxes[0]->window(), message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#endif
    emit announced(message);
}

void ResultsAnnouncer::AnnounceOnceTheUnitIsTold() { pending->Start(std::chrono::milliseconds{0}); }

void ResultsAnnouncer::AnnounceWhenTypingPauses() { pending->Start(kTypingPause); }

// A semicolon between results: a comma may be the decimal separator inside one.
QString ResultsAnnouncer::Message() const {
    QStringList results;
    for (const QLineEdit* box : boxes) {
        if (!box->text().isEmpty()) results << box->text();
    }
    return results.join(QStringLiteral("; "));
}
