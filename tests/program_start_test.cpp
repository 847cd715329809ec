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
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
