// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How Form1 behaves: load state, list and scroll bar in step, auto mode, calculation, the about
// action and the abbreviation message. How it closes is program_start_test's.
#include "form1_fixture.h"
#include "program_name.h"

namespace {

// Five empty strings, one per result box in the order Boxes() lists them. This is what every
// calculation yields when no unit or a separator row is selected.
const QStringList kNoResults{"", "", "", "", ""};

// The 33 rows of the unit list as the user must see them, separators included.
const QString kSeparator = "- - - - - - - - - -";
// Tests index this list by scroll position, so entry i must be combo row i. Here 8 is Метри, 17
// Лева and 19 Метри в секунда, and separators sit at 4, 10, 15, 18, 26 and 29.
const QStringList kUnitRowTexts{
    "Ват",
    "Киловат",
    "Мегават",
    "К.С",
    kSeparator,
    "Инч",
    "Милиметри",
    "Сантиметри",
    "Метри",
    "Километър",
    kSeparator,
    "Милиграм",
    "Грам",
    "Килограм",
    "Тон",
    kSeparator,
    "Стотинки",
    "Лева",
    kSeparator,
    "Метри в секунда",
    "Километри в час",
    "Светлинна година",
    "Морска миля",
    "Миля",
    "Километър ->Миля ->М.миля",
    "Фут",
    kSeparator,
    "Хектар",
    "Декар",
    kSeparator,
    "Секунди",
    "Минути",
    "Час",
};

// The abbreviations the program explains, one per line.
const QString kAbbreviations =
    "кват - киловат\n"
    "мгват - мегават\n"
    "К.С - конски сили\n"
    "мм - милиметър\n"
    "см - сантиметър\n"
    "м - метър\n"
    "км - километър\n"
    "мг - милиграм\n"
    "г - грам\n"
    "кг - килограм\n"
    "м.миля - морска миля";

// Several slots rely on starting from the state loadState checks. For example, one Down key or
// add-line click from scroll value -1 is expected to land on row 0, and an untouched form still
// shows AuthorBoxes.
class Form1BehaviourTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    // The scroll bar runs from -1 to 32 so that its value always equals the combo index. -1 stands
    // for no row, and 32 is the last of the 33 rows.
    void loadState() {
        QCOMPARE(form->windowTitle(), QString::fromUtf8(kProgramName));
        QStringList rows;
        for (int i = 0; i < p().Combo1()->count(); ++i) rows << p().Combo1()->itemText(i);
        QCOMPARE(rows, kUnitRowTexts);
        QVERIFY(!p().Combo1()->isEditable());  // a row can be picked, nothing typed
        QCOMPARE(p().Combo1()->currentIndex(), -1);
        QCOMPARE(p().Combo1()->currentText(), "");
        QCOMPARE(p().VScroll1()->value(), -1);
        QCOMPARE(p().VScroll1()->minimum(), -1);
        QCOMPARE(p().VScroll1()->maximum(), 32);
        QVERIFY(!p().Check1()->isChecked());
        QVERIFY(p().Action("mnuAutomat")->isCheckable());
        QVERIFY(!p().Action("mnuAutomat")->isChecked());
        QVERIFY(p().Command1()->isEnabled());
        QCOMPARE(p().StatusPanel()->text(), "");
        QCOMPARE(p().Text1()->text(), "");
        // At load the result boxes already hold the same author details the about actions write
        // later.
        QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());
        QVERIFY(!p().Get<QPlainTextEdit>("Text2")->isVisible());
    }

    // The hidden abbreviation list: eleven lines, each ending with a line break.
    void abbreviationListIsTheElevenLines() {
        // The hidden text carries one more line break than kAbbreviations, while the abbreviation
        // message compares against kAbbreviations exactly.
        QCOMPARE(p().Get<QPlainTextEdit>("Text2")->toPlainText(), kAbbreviations + "\n");
    }

    void scrollingDownOnceFromTheStartSelectsTheFirstUnit() {
        // The single step from -1 reaches row 0, which also puts its name in the status bar.
        p().ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(p().Combo1()->currentIndex(), 0);
        QCOMPARE(p().VScroll1()->value(), 0);
        QCOMPARE(p().StatusPanel()->text(), "Ват");
    }

    // Every position of the scroll bar selects the same row, and the status bar names it unless
    // it is a separator; the way back to -1 leaves nothing selected.
    void listScrollBarAndStatusBarMoveTogether() {
        // Covers every real row, separators included. A separator leaves the status bar empty, and
        // QString() compares equal to "".
        for (int position = 0; position <= 32; ++position) {
            p().VScroll1()->setValue(position);
            QCOMPARE(p().Combo1()->currentIndex(), position);
            const QString& row = kUnitRowTexts[position];
            QCOMPARE(p().StatusPanel()->text(), row == kSeparator ? QString() : row);
        }
        // This checks the reverse direction, where setting the combo drives the scroll bar. 4 is a
        // separator, -1 clears the selection and 32 is the end of the range.
        for (int index : {4, 24, -1, 32}) {
            p().Combo1()->setCurrentIndex(index);
            QCOMPARE(p().VScroll1()->value(), index);
        }
        p().VScroll1()->setValue(-1);
        QCOMPARE(p().Combo1()->currentIndex(), -1);
        QCOMPARE(p().StatusPanel()->text(), "");
    }

    // The page clicks move one row just like the arrows. From 10, add-page gives 11, not a larger
    // jump.
    void scrollBarStepsOnePerArrowAndTrackClick() {
        p().VScroll1()->setValue(10);
        p().ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(p().Combo1()->currentIndex(), 11);
        p().ClickScrollBarPart(QStyle::SC_ScrollBarSubLine);
        QCOMPARE(p().Combo1()->currentIndex(), 10);
        p().ClickScrollBarPart(QStyle::SC_ScrollBarAddPage);
        QCOMPARE(p().Combo1()->currentIndex(), 11);
        p().ClickScrollBarPart(QStyle::SC_ScrollBarSubPage);
        QCOMPARE(p().Combo1()->currentIndex(), 10);
    }

    void scrollBarTakesFocusAndArrowKeys() {
        // StrongFocus lets the bar take keyboard focus. Down from the load value -1 then selects
        // row 0, just as the arrow button does.
        QCOMPARE(p().VScroll1()->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(p().VScroll1(), Qt::Key_Down);
        QCOMPARE(p().Combo1()->currentIndex(), 0);
        QTest::keyClick(p().VScroll1(), Qt::Key_Down);
        QCOMPARE(p().Combo1()->currentIndex(), 1);
        QTest::keyClick(p().VScroll1(), Qt::Key_Up);
        QCOMPARE(p().Combo1()->currentIndex(), 0);
    }

    // Auto mode with input 2 on row 1 gives a reference set of boxes. While the thumb is held at
    // row 8, the lambda checks that row, status and boxes all still match row 1. Only the release
    // moves to Метри and recalculates.
    void draggingTheThumbChangesNothingUntilLetGo() {
        p().Check1()->click();
        p().Text1()->setText("2");
        p().VScroll1()->setValue(1);
        const QStringList kilowatt = p().Boxes();
        p().DragThumb(8, [&] {
            QCOMPARE(p().Combo1()->currentIndex(), 1);
            QCOMPARE(p().StatusPanel()->text(), "Киловат");
            QCOMPARE(p().Boxes(), kilowatt);
        });
        QCOMPARE(p().Combo1()->currentIndex(), 8);
        QCOMPARE(p().StatusPanel()->text(), "Метри");
        // Two metres: 2000 mm, 200 cm, 0.002 km, 2 x 39.3700787401575 inches and
        // 2 x 3.28083989501312 feet, the factors the program is defined by.
        QCOMPARE(p().Boxes(), (QStringList{"2000 мм", "200 см", "0.002 км", "78.740157480315 инч",
                                           "6.56167979002624 фут"}));
    }

    // Text and row are set before auto mode is on, so nothing is calculated. Switching the mode on
    // must keep it that way. Command1 is disabled while auto mode is on and enabled again when it
    // goes off.
    void checkBoxSwitchesAutoModeWithoutCalculating() {
        p().Text1()->setText("2");
        p().Combo1()->setCurrentIndex(1);
        QTest::mouseClick(p().Check1(), Qt::LeftButton);
        QVERIFY(p().Check1()->isChecked());
        QVERIFY(p().Action("mnuAutomat")->isChecked());
        QVERIFY(!p().Command1()->isEnabled());
        QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());  // untouched until the next edit
        QTest::mouseClick(p().Check1(), Qt::LeftButton);
        QVERIFY(!p().Check1()->isChecked());
        QVERIFY(!p().Action("mnuAutomat")->isChecked());
        QVERIFY(p().Command1()->isEnabled());
    }

    // The menu action and the check box share one state. Triggering either updates the other and
    // Command1.
    void menuItemSwitchesAutoModeAndTwiceRestoresIt() {
        p().Action("mnuAutomat")->trigger();
        QVERIFY(p().Check1()->isChecked());
        QVERIFY(p().Action("mnuAutomat")->isChecked());
        QVERIFY(!p().Command1()->isEnabled());
        QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());
        p().Action("mnuAutomat")->trigger();
        QVERIFY(!p().Check1()->isChecked());
        QVERIFY(!p().Action("mnuAutomat")->isChecked());
        QVERIFY(p().Command1()->isEnabled());
    }

    // A kilowatt value fills only the first three boxes. Selecting separator row 4 and calculating
    // again clears all five, including the earlier results.
    void calculateButtonFillsAndClearsTheBoxes() {
        QTest::keyClicks(p().Text1(), "2");
        p().Combo1()->setCurrentIndex(1);
        QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());  // auto mode is off
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCOMPARE(p().Boxes(), (QStringList{"2000 ват", "0.002 мгват", "2.72 К.С", "", ""}));
        p().Combo1()->setCurrentIndex(4);
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCOMPARE(p().Boxes(), kNoResults);
    }

    // At load no row is selected (index -1). So Command1 replaces the author details with five
    // blanks instead of leaving them.
    void calculatingWithNoUnitErasesTheAuthorDetails() {
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCOMPARE(p().Boxes(), kNoResults);
    }

    // For row 19 the second box echoes the raw input plus its suffix, even when empty or just "-".
    // The first box stays empty until the text is a number: -5 m/s times 3.6 gives -18 km/h.
    // Stepping to row 20 swaps roles, and -5 km/h divided by 3.6 gives -1.38888888888889 m/s.
    void autoModeCalculatesOnEveryEditAndSelection() {
        p().Check1()->click();
        p().Combo1()->setCurrentIndex(19);
        QCOMPARE(p().Boxes(), (QStringList{"", " м/сек", "", "", ""}));
        QTest::keyClick(p().Text1(), '-');
        QCOMPARE(p().Boxes(), (QStringList{"", "- м/сек", "", "", ""}));
        QTest::keyClick(p().Text1(), '5');
        QCOMPARE(p().Boxes(), (QStringList{"-18 км/ч", "-5 м/сек", "", "", ""}));
        p().ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(p().Boxes(), (QStringList{"-1.38888888888889 м/сек", "-5 км/ч", "", "", ""}));
    }

    // Row 3 with input 5 converts to 3.68 in the first box only. Stepping onto separator 4 and
    // stepping back from row 0 to -1 both empty every box and the status bar.
    void scrollingOntoASeparatorOrBackToNothingEmptiesEverything() {
        p().Check1()->click();
        p().Text1()->setText("5");
        p().VScroll1()->setValue(3);
        QCOMPARE(p().Boxes(), (QStringList{"3.68 кват", "", "", "", ""}));
        p().ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(p().Combo1()->currentIndex(), 4);
        QCOMPARE(p().StatusPanel()->text(), "");
        QCOMPARE(p().Boxes(), kNoResults);
        p().VScroll1()->setValue(0);
        QVERIFY(p().Boxes() != kNoResults);
        p().ClickScrollBarPart(QStyle::SC_ScrollBarSubLine);
        QCOMPARE(p().Combo1()->currentIndex(), -1);
        QCOMPARE(p().StatusPanel()->text(), "");
        QCOMPARE(p().Boxes(), kNoResults);
    }

    // Command3 writes the author details over the result. Picking row 17 again leaves the index
    // unchanged, yet auto mode still recalculates: 1 лев gives 100 ст.
    void rowChosenAgainCalculatesAgainInAutoMode() {
        p().Check1()->click();
        p().Text1()->setText("1");
        p().Combo1()->setCurrentIndex(17);
        p().Command3()->click();
        QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());
        p().PickRow(17);
        QCOMPARE(p().Boxes(), (QStringList{"100 ст", "", "", "", ""}));
    }

    // A pick of a new row changes the index and then activates the row; a pick of the same row
    // only activates it. Either way the handler runs once: a mark written after the change
    // shows whether the activation calculated again.
    void eachPickRunsTheSelectionHandlerOnce() {
        // Qt calls slots in connection order, so the mark lambda runs after the form's own handler
        // for an index change. A later recalculation from the activation would overwrite the mark.
        p().Check1()->click();
        p().Text1()->setText("1");
        QLineEdit* res1 = p().Res()[0];
        connect(p().Combo1(), &QComboBox::currentIndexChanged, res1,
                [res1] { res1->setText("mark"); });
        p().PickRow(17);
        QCOMPARE(res1->text(), "mark");
        // The keyboard step also changes the index. The mark surviving shows no second calculation
        // followed it.
        QTest::keyClick(p().Combo1(), Qt::Key_Up);
        QCOMPARE(p().Combo1()->currentIndex(), 16);
        QCOMPARE(res1->text(), "mark");
        // Row 16 is already current, so only the activation calculates: 1 стотинка gives 0.01 лв.
        p().PickRow(16);
        QCOMPARE(res1->text(), "0.01 лв");
    }

    void aboutActionsWriteTheAuthorDetailsAndEmptyRes5() {
        // Each round first calculates 1 metre so the fifth box holds feet. AuthorBoxes afterwards
        // then proves that the action itself wrote the details and emptied that box.
        for (const char* action : {"Command3", "mnuAbout"}) {
            p().Text1()->setText("1");
            p().Combo1()->setCurrentIndex(8);
            p().Command1()->click();
            QCOMPARE(p().Res()[4]->text(), "3.28083989501312 фут");
            // The result tells whether a message box appeared. The empty inspector means none is
            // expected.
            const bool dialog = InspectModal(
                [&] {
                    if (QByteArray(action) == "Command3") {
                        QTest::mouseClick(p().Command3(), Qt::LeftButton);
                    } else {
                        p().Action("mnuAbout")->trigger();
                    }
                },
                [](QMessageBox*) {});
            QVERIFY2(!dialog, action);  // the details go into the boxes, not into a dialog
            QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());
        }
    }

    void abbreviationMessageShowsTheElevenLines() {
        const QStringList before = p().Boxes();
        // The inspector checks the box while it is open. Afterwards the boxes must match their
        // earlier state, so the message writes nothing into them.
        const bool shown = InspectModal([&] { p().Action("mnuSSP")->trigger(); },
                                        [&](QMessageBox* box) {
                                            QCOMPARE(box->windowTitle(), "Съкращения");
                                            QCOMPARE(box->icon(), QMessageBox::Information);
                                            QCOMPARE(box->buttons().size(), 1);
                                            QVERIFY(box->button(QMessageBox::Ok) != nullptr);
                                            QVERIFY(box->isModal());
                                            QCOMPARE(box->text(), kAbbreviations);
                                        });
        QVERIFY(shown);
        QCOMPARE(p().Boxes(), before);
    }

    // Text1 full to its limit still calculates, and the echo line shows all of it with its
    // suffix; a further keystroke is refused and leaves every box right.
    void longestInputStillCalculates() {
        p().Check1()->click();
        p().Combo1()->setCurrentIndex(19);
        // Calling the limit L, the text built below has length 1 + (L-10) + 2 + 5 = L-2. That
        // holds only if L-10 has five digits, which the size comparison below checks.
        const int longest = p().Text1()->maxLength();
        // 5 followed by zeros, scaled back down by the exponent: five, spelled at full length
        // less the two blanks typed around it below ("E-" and five digits close it).
        const int zeros = longest - 2 - 1 - 7;
        // The value is 5 times ten to the power of zeros, divided back down by the same power:
        // exactly 5.
        const QString almost = "5" + QString(zeros, '0') + QString("E-%1").arg(zeros);
        QCOMPARE(almost.size(), longest - 2);
        p().Text1()->setText(almost);
        // The cursor moves to each end so that a blank goes in front and one behind. In auto mode
        // each keystroke recalculates, so the final boxes come from the full text with both
        // blanks.
        QTest::keyClick(p().Text1(), Qt::Key_Home);
        QTest::keyClicks(p().Text1(), " ");
        QCOMPARE(p().Text1()->text().size(), longest - 1);
        QTest::keyClick(p().Text1(), Qt::Key_End);
        QTest::keyClicks(p().Text1(), " ");
        QCOMPARE(p().Text1()->text().size(), longest);
        const QString full = " " + almost + " ";
        // Surrounding blanks do not stop the parse: 5 m/s gives 18 km/h. The echo keeps both
        // blanks.
        QCOMPARE(p().Boxes(), (QStringList{"18 км/ч", full + " м/сек", "", "", ""}));
        // At full length the 7 is refused, so the text and boxes stay as they were.
        QTest::keyClicks(p().Text1(), "7");
        QCOMPARE(p().Text1()->text(), full);
        QCOMPARE(p().Boxes(), (QStringList{"18 км/ч", full + " м/сек", "", "", ""}));
        // Switching to row 20 reads the same text as 5 km/h, which gives 1.38888888888889 m/s.
        p().Combo1()->setCurrentIndex(20);
        QCOMPARE(p().Boxes(), (QStringList{"1.38888888888889 м/сек", full + " км/ч", "", "", ""}));
    }

    void enterAndEscapeDoNothing() {
        QTest::keyClicks(p().Text1(), "2");
        p().Combo1()->setCurrentIndex(1);
        // Auto mode is off and no button is a default, so neither Return nor Enter calculates. The
        // author details stay in place.
        QTest::keyClick(p().Text1(), Qt::Key_Return);
        QTest::keyClick(p().Text1(), Qt::Key_Enter);
        QCOMPARE(p().Boxes(), Form1Probe::AuthorBoxes());
        QTest::keyClick(p().Text1(), Qt::Key_Escape);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        // Checks that no button is a default and none would become one on focus. A default button
        // would catch Return.
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }
};

}  // namespace

// QTEST_MAIN supplies main, which runs each private slot as a test. The moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Form1BehaviourTest)

#include "form1_behaviour_test.moc"
