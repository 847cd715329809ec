// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <chrono>

class AnnouncementTimer;
class QLineEdit;

// Has a screen reader say the results, politely (after what it is saying), in the order of the
// boxes: the boxes that are empty are left out, and nothing at all is said when every box is
// empty, since a failed calculation is not reported. While the user types with automatic
// calculation on, only the results of the last keystroke are said, once typing has paused, so
// that the echo of each key is not drowned by results of a number not yet typed out.
//
// Screen readers are asked through Qt's announcement event, which Qt has from 6.8 on. An older
// Qt has no way to ask: then `announced` is what the start routine can say in the platform's own
// way (on Windows, a UI Automation notification); elsewhere the results are read in their boxes.
class ResultsAnnouncer : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kTypingPause{900};

    ResultsAnnouncer(const std::array<QLineEdit*, 5>& boxes, QObject* parent);

    // After "Изчисли".
    void AnnounceNow();
    // After a new unit in automatic mode: once the event at hand is over, so that the unit
    // itself, which Qt tells at its end, is said first.
    void AnnounceOnceTheUnitIsTold();
    // After a keystroke in automatic mode.
    void AnnounceWhenTypingPauses();

    // Times the announcements to come with `timer` from now on, which the announcer then owns.
    void SetTimer(AnnouncementTimer* timer);

  signals:
    // Every announcement, as the screen reader is asked to say it.
    void announced(const QString& message);

  private:
    QString Message() const;

    std::array<QLineEdit*, 5> boxes;
    AnnouncementTimer* pending = nullptr;  // an announcement to come, replaced by the next one
};
