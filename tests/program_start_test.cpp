// The start routine shows the window without waiting for it, and the program ends when the
// window closes, whichever way it is closed.
#include <QPointer>

#include "form1_probe.h"
#include "m_main.h"

namespace {

Form1* TheWindow() {
    Form1* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form1*>(widget)) {
            if (found != nullptr) qFatal("more than one window");
            found = form;
        }
    }
    return found;
}

}  // namespace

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
        QCOMPARE(TheWindow(), nullptr);

        mMain::Main();  // returns at once, with the window shown
        QPointer<Form1> form = TheWindow();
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

    // A whole session, start to close, touching every control. Under the sanitizer build the
    // leak checker inspects the process when it ends, so anything this leaves behind fails it.
    void wholeSessionUsesEveryControl() {
        mMain::Main();
        QPointer<Form1> form = TheWindow();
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
