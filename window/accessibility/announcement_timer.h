// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// When an announcement of results is due: a single-shot timer, started again by each request.
// The tests put one in its place whose time they drive, so that what they check of typing and
// its pauses does not depend on how fast a busy machine delivers the keys.
class AnnouncementTimer : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // Times out once, after `delay`, unless started again or stopped before.
    virtual void Start(std::chrono::milliseconds delay) = 0;
    virtual void Stop() = 0;

  signals:
    void timeout();
};

// The program's: Qt's timer, on the event loop.
class EventLoopAnnouncementTimer : public AnnouncementTimer {
    Q_OBJECT

  public:
    explicit EventLoopAnnouncementTimer(QObject* parent) : AnnouncementTimer(parent) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &AnnouncementTimer::timeout);
    }
    void Start(std::chrono::milliseconds delay) override { timer.start(delay); }
    void Stop() override { timer.stop(); }

  private:
    QTimer timer;
};
