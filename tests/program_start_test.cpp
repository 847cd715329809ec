// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start routine shows the window without waiting for it, and the program ends when the
// window closes, whichever way it is closed.
#include <QAccessible>
#include <QPointer>

#include "form1_probe.h"
#include "m_main.h"

class ProgramStartTest : public QObject {
    Q_OBJECT

  private slots:
    void programRunsUntilTheWindowCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Command2") << "Command2";
        QTest::newRow("mnuExit") << "mnuExit";
        QTest::newRow("close box") << "close";
    }
    void programRunsUntilTheWindowCloses() {
        QFETCH(QString, how);
        QCOMPARE(StartedWindow(), nullptr);

        mMain::Main();  // returns at once, with the window shown
        QPointer<Form1> form = StartedWindow();
        QVERIFY(form != nullptr);
        QVERIFY(form->isVisible());

        QTimer::singleShot(0, form, [form, how] {
            Form1Probe p(*form);
            if (how == "Command2") {
                QTest::mouseClick(p.Command2(), Qt::LeftButton);
            } else if (how == "mnuExit") {
                p.Action("mnuExit")->trigger();
            } else {
                form->close();
            }
        });
        QTimer guard;  // fails instead of hanging if the program never ends
        connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());  // the window and its controls are released
    }

    // The start routine chooses how the controls present themselves to assistive technology, for
    // the platform's bridge: on Windows, UI Automation, where the unit list is named by its
    // purpose and nothing has a numeric value; elsewhere AT-SPI, where both have one.
    void controlsPresentThemselvesAsChosenForThePlatform() {
        mMain::Main();
        std::unique_ptr<Form1> form(StartedWindow());
        QVERIFY(form != nullptr);
        Form1Probe p(*form);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(p.Combo1());
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.VScroll1());
        QVERIFY(list != nullptr && bar != nullptr);
        QCOMPARE(bar->role(), QAccessible::SpinBox);
        p.Combo1()->setCurrentIndex(1);
        QCOMPARE(list->text(QAccessible::Value), "Киловат");
#ifdef MERABOR_EXPECT_UI_AUTOMATION_PRESENTATION
        QCOMPARE(list->text(QAccessible::Name), "Мерна единица");
        QVERIFY(list->valueInterface() == nullptr);
        QVERIFY(bar->valueInterface() == nullptr);
#else
        QCOMPARE(list->text(QAccessible::Name), "Киловат");
        QVERIFY(list->valueInterface() != nullptr);
        QVERIFY(bar->valueInterface() != nullptr);
#endif
    }

    // A whole session, start to close, touching every control. Under the sanitizer build the
    // leak checker inspects the process when it ends, so anything this leaves behind fails it.
    void wholeSessionUsesEveryControl() {
        mMain::Main();
        QPointer<Form1> form = StartedWindow();
        QVERIFY(form != nullptr);
        QTimer::singleShot(0, form, [form] {
            Form1Probe p(*form);
            QTest::keyClicks(p.Text1(), "12,5");
            p.PickRow(8);
            p.Command1()->click();
            p.ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
            p.ClickScrollBarPart(QStyle::SC_ScrollBarSubPage);
            p.DragThumb(21);
            QTest::keyClick(p.VScroll1(), Qt::Key_Down);
            QTest::mouseClick(p.Check1(), Qt::LeftButton);
            QTest::keyClick(p.Text1(), Qt::Key_Backspace);
            p.Action("mnuAutomat")->trigger();
            p.Command3()->click();
            p.Action("mnuAbout")->trigger();
            InspectModal([&] { p.Action("mnuSSP")->trigger(); }, [](QMessageBox*) {});
            QTest::keyClick(p.Res()[0], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(p.Res()[0], Qt::Key_C, Qt::ControlModifier);
            QTest::mouseClick(p.Command2(), Qt::LeftButton);
        });
        QTimer guard;
        connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
