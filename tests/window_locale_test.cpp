// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a Bulgarian locale the window reads "2,5" as well as "2.5" and writes a decimal comma.
#include "form1_probe.h"

class WindowLocaleTest : public QObject {
    Q_OBJECT

  private slots:
    void followsTheUsersLocale_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("comma") << "2,5";
        QTest::newRow("point") << "2.5";
    }
    void followsTheUsersLocale() {
        QFETCH(QString, input);
        QCOMPARE(QLocale::system().decimalPoint(), ",");
        Form1 form;
        Form1Probe p(form);
        form.show();
        p.Check1()->click();
        p.Combo1()->setCurrentIndex(1);
        QTest::keyClicks(p.Text1(), input);
        QCOMPARE(p.Boxes(), (QStringList{"2500 ват", "0,0025 мгват", "3,4 К.С", "", ""}));
    }
};

QTEST_MAIN(WindowLocaleTest)
#include "window_locale_test.moc"
