// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

#include "announcement_timer.h"

// A timer for the announcements on a clock the test moves, not the machine's: keys typed by the
// test then land at the times it says, however slowly a busy machine delivers them.
class ManualTimer : public AnnouncementTimer {
  public:
    void Start(std::chrono::milliseconds delay) override { due = now + delay; }
    void Stop() override { due.reset(); }
    // Moves the clock on by `time`, and times out if that reaches the time due.
    void Pass(std::chrono::milliseconds time) {
        now += time;
        if (due && *due <= now) {
            due.reset();
            emit timeout();
        }
    }

  private:
    std::chrono::milliseconds now{0};
    std::optional<std::chrono::milliseconds> due;
};
