// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "form1_probe.h"

// Gives every test function of a derived Qt Test class a fresh Form1, shown and exposed.
class Form1Fixture : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        form = std::make_unique<Form1>();
        probe = std::make_unique<Form1Probe>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        probe.reset();
        form.reset();
    }

  protected:
    Form1Probe& p() { return *probe; }

    std::unique_ptr<Form1> form;
    std::unique_ptr<Form1Probe> probe;
};
