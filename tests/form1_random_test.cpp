// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions with a fixed seed. After each one the five controls of auto
// mode, the list, the scroll bar and the status bar must agree, and the result boxes must show
// exactly what the action leads to: a fresh calculation, the author's details, or no change.
#include <random>

#include "form1_probe.h"
#include "unit_catalogue.h"

namespace {

// Drives one window through a long random series of user actions, checking after each one that the
// controls agree and the result boxes hold what that action should produce.
class Form1RandomActionTest : public QObject {
    Q_OBJECT

  private slots:
    // The window is built once and kept for every step, so each action starts from whatever the
    // previous actions left behind.
    void randomActionsKeepEveryControlInStep() {
        Form1 form;
        Form1Probe p(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The fixed seed gives the same series of actions on every run, so a failure at step N
        // happens again at step N.
        std::mt19937 random(20261213);
        // Returns a uniform whole number from 0 to n - 1; n must be at least 1.
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        // The 24 keys list the digits 0 to 5 twice, so each of them comes up 2 times in 24 and
        // each other key 1 time in 24; signs, separators, exponent letters, a space and a letter
        // test input that is not a plain number.
        const QString keys = "0123456789012345.,-+eE a";

        // The first check compares against the author's details, so the window must open showing
        // them.
        QStringList expected = Form1Probe::AuthorBoxes();
        for (int step = 0; step < 4000; ++step) {
            const bool automatic = p.Check1()->isChecked();
            const int indexBefore = p.Combo1()->currentIndex();
            const QString textBefore = p.Text1()->text();
            // Set only when an action must calculate even though neither the unit nor the text
            // changed.
            bool recalculates = false;  // in auto mode, whatever the change
            QString action;

            // Cases 0 and 1 both type a key, so typing comes up 2 times in 15, twice as often as
            // any other action.
            switch (chance(15)) {
                case 0:
                case 1: {
                    const QChar key = keys[chance(static_cast<int>(keys.size()))];
                    action = QString("type '%1'").arg(key);
                    QTest::keyClicks(p.Text1(), QString(key));
                    break;
                }
                case 2:
                    action = "erase";
                    QTest::keyClick(p.Text1(), Qt::Key_Backspace);
                    break;
                case 3: {
                    static const Qt::Key moves[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home,
                                                    Qt::Key_End, Qt::Key_PageDown};
                    action = "move in the list by key";
                    QTest::keyClick(p.Combo1(), moves[chance(5)]);
                    break;
                }
                case 4: {
                    // Using continue skips this step's checks as well, but the step still counts
                    // toward the 4000.
                    if (chance(20) != 0) continue;  // the popup is slow: a few dozen suffice
                    const int row = chance(merabor::kUnitRowCount);
                    action = QString("pick row %1").arg(row);
                    p.PickRow(row);
                    recalculates = true;  // a row picked again calculates again
                    break;
                }
                case 5:
                    action = "scroll arrow";
                    p.ClickScrollBarPart(chance(2) ? QStyle::SC_ScrollBarAddLine
                                                   : QStyle::SC_ScrollBarSubLine);
                    break;
                case 6:
                    action = "scroll track";
                    p.ClickScrollBarPart(chance(2) ? QStyle::SC_ScrollBarAddPage
                                                   : QStyle::SC_ScrollBarSubPage);
                    break;
                case 7: {
                    // Positions run from -1 to 32, so the drag goes one step past the low end of
                    // the bar.
                    const int position = chance(34) - 1;
                    action = QString("drag to %1").arg(position);
                    p.DragThumb(position);
                    break;
                }
                case 8:
                    action = "arrow key on the scroll bar";
                    QTest::keyClick(p.VScroll1(), chance(2) ? Qt::Key_Down : Qt::Key_Up);
                    break;
                case 9:
                    action = "click Check1";
                    QTest::mouseClick(p.Check1(), Qt::LeftButton);
                    break;
                case 10:
                    action = "mnuAutomat";
                    p.Action("mnuAutomat")->trigger();
                    break;
                case 11:
                    action = "click Command1";
                    QTest::mouseClick(p.Command1(), Qt::LeftButton);
                    // Only manual mode calculates on this click; in auto mode the button must be
                    // disabled, and the check after the switch sets the expected texts.
                    if (!automatic) expected = p.CalculatedBoxes();
                    break;
                case 12:
                    action = "about";
                    if (chance(2)) {
                        QTest::mouseClick(p.Command3(), Qt::LeftButton);
                    } else {
                        p.Action("mnuAbout")->trigger();
                    }
                    // Either way of asking for the author's details replaces the boxes, whatever
                    // the mode.
                    expected = Form1Probe::AuthorBoxes();
                    break;
                case 13:
                    if (chance(40) != 0) continue;
                    action = "abbreviations";
                    // The test fails if no modal dialog appeared; the check given to InspectModal
                    // is empty, so only the dialog's opening and closing are tested.
                    QVERIFY(
                        InspectModal([&] { p.Action("mnuSSP")->trigger(); }, [](QMessageBox*) {}));
                    break;
                case 14:
                    if (chance(40) != 0) continue;
                    action = "exit";
                    if (chance(2)) {
                        QTest::mouseClick(p.Command2(), Qt::LeftButton);
                    } else {
                        p.Action("mnuExit")->trigger();
                    }
                    QVERIFY(!form.isVisible());
                    // The expected texts carry over, because showing the window again must not
                    // change what its boxes hold.
                    form.show();  // the same controls, as they were
                    break;
            }

            const int index = p.Combo1()->currentIndex();
            const bool changed = index != indexBefore || p.Text1()->text() != textBefore;
            // Uses the mode from before the action, so a step that only turns auto mode on does
            // not count as a change and recalculates nothing.
            if (automatic && (changed || recalculates)) expected = p.CalculatedBoxes();

            const QByteArray where = QString("step %1: %2").arg(step).arg(action).toUtf8();
            QVERIFY2(p.Action("mnuAutomat")->isChecked() == p.Check1()->isChecked(), where);
            QVERIFY2(p.Command1()->isEnabled() == !p.Check1()->isChecked(), where);
            // The scroll bar and the list must point at the same row, including -1 when no row is
            // chosen.
            QVERIFY2(p.VScroll1()->value() == index, where);
            const QString row = index < 0 ? QString() : p.Combo1()->itemText(index);
            // The separator row shows nothing in the status panel.
            const QString status = row == "- - - - - - - - - -" ? QString() : row;
            QVERIFY2(p.StatusPanel()->text() == status, where);
            // On a mismatch, the message shows what the boxes hold and what was expected, each
            // joined by " | ".
            QVERIFY2(p.Boxes() == expected, where + ": " + p.Boxes().join(" | ").toUtf8() +
                                                " instead of " + expected.join(" | ").toUtf8());
        }
    }
};

}  // namespace

// Creates the application and runs the test slot.
QTEST_MAIN(Form1RandomActionTest)

#include "form1_random_test.moc"
