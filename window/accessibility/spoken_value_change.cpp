// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_value_change.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>

namespace {

// The change to make, while one is due; the toolkit's handler of every event is in place again
// the moment none is.
struct Pending {
    QPointer<QObject> list;
    QString spoken;
    QAccessible::UpdateHandler toolkits = nullptr;
    bool armed = false;
};
Pending pending;

void Disarm() {
    if (!pending.armed) return;
    pending.armed = false;
    QAccessible::installUpdateHandler(pending.toolkits);
}

// Hands `event` on to whatever would have had it without this handler: the handler that was in
// place before, or else the platform's bridge, which the toolkit reaches through
// updateAccessibility while no handler is in place. Only the short span between a new row and its
// value change comes this way, which holds no change of a table's model, the one event that
// updateAccessibility acts on itself, before it calls a handler.
void PassOn(QAccessibleEvent* event) {
    if (pending.toolkits != nullptr) {
        pending.toolkits(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
}

void Filter(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ValueChanged || !pending.list ||
        event->object() != pending.list) {
        PassOn(event);
        if (pending.armed) QAccessible::installUpdateHandler(Filter);
        return;
    }
    QAccessibleValueChangeEvent spoken(event->object(), pending.spoken);
    Disarm();
    PassOn(&spoken);
}

}  // namespace

void TellNextValueChangeAs(QObject* list, const QString& spoken) {
    // While nobody listens, the toolkit hands no event to a handler at all.
    if (!QAccessible::isActive()) return;
    if (!pending.armed) pending.toolkits = QAccessible::installUpdateHandler(Filter);
    pending.list = list;
    pending.spoken = spoken;
    pending.armed = true;
    // The toolkit tells the value within the same change; should it not, nothing stays armed.
    QTimer::singleShot(0, [] { Disarm(); });
}
