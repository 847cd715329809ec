// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_announcer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

ResultsAnnouncer::ResultsAnnouncer(const std::array<QLineEdit*, 5>& boxes, QObject* parent)
    : QObject(parent), boxes(boxes) {
    pending.setSingleShot(true);
    connect(&pending, &QTimer::timeout, this, &ResultsAnnouncer::AnnounceNow);
}

void ResultsAnnouncer::AnnounceNow() {
    pending.stop();
    const QString message = Message();
    if (message.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(boxes[0]->window(), message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#endif
    emit announced(message);
}

void ResultsAnnouncer::AnnounceOnceTheUnitIsTold() { pending.start(0); }

void ResultsAnnouncer::AnnounceWhenTypingPauses() { pending.start(kTypingPause); }

bool ResultsAnnouncer::AnnouncePendingNow() {
    if (!pending.isActive()) return false;
    AnnounceNow();
    return true;
}

// A semicolon between results: a comma may be the decimal separator inside one.
QString ResultsAnnouncer::Message() const {
    QStringList results;
    for (const QLineEdit* box : boxes) {
        if (!box->text().isEmpty()) results << box->text();
    }
    return results.join(QStringLiteral("; "));
}
