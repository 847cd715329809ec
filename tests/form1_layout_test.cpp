// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's appearance: places and sizes, captions, menu, tab order, fixed frame, icon, the look
// of the result boxes and the names a screen reader announces.
#include "form1_fixture.h"

namespace {

class Form1LayoutTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Text1") << "Text1" << QRect(8, 16, 225, 19);
        // As high as Windows makes a drop-down list for Segoe UI 9 pt: one 21 high, as for
        // Tahoma 8 pt, leaves 15 pixels for its 16-pixel line. Centred where that one stood.
        QTest::newRow("Combo1") << "Combo1" << QRect(240, 15, 185, 23);
        QTest::newRow("Res1") << "Res1" << QRect(8, 48, 225, 19);
        QTest::newRow("Check1") << "Check1" << QRect(8, 176, 225, 17);
        QTest::newRow("Command1") << "Command1" << QRect(272, 128, 169, 41);
        QTest::newRow("Res2") << "Res2" << QRect(8, 72, 225, 19);
        QTest::newRow("Command2") << "Command2" << QRect(360, 176, 81, 25);
        QTest::newRow("Command3") << "Command3" << QRect(272, 176, 81, 25);
        QTest::newRow("Res3") << "Res3" << QRect(8, 96, 225, 19);
        QTest::newRow("Res4") << "Res4" << QRect(8, 120, 225, 19);
        QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 208, 451, 17);
        QTest::newRow("Res5") << "Res5" << QRect(8, 144, 225, 19);
        QTest::newRow("VScroll1") << "VScroll1" << QRect(432, 16, 17, 105);
        QTest::newRow("Text2") << "Text2" << QRect(240, 48, 145, 65);
        QTest::newRow("Image1") << "Image1" << QRect(392, 40, 32, 32);
    }
    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* control = p().Get<QWidget>(name.toUtf8().constData());
        // Places are relative to the client area, which starts below the menu bar.
        const QPoint clientOrigin = form->centralWidget()->mapTo(form.get(), QPoint(0, 0));
        const QPoint topLeft = control->mapTo(form.get(), QPoint(0, 0)) - clientOrigin;
        QCOMPARE(QRect(topLeft, control->size()), geometry);
    }

    void windowIsFixedSizeWithAMinimiseButtonOnly() {
        const int menuHeight = form->menuBar()->height();
        QCOMPARE(form->size(), QSize(451, 225 + menuHeight));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->statusBar()->isSizeGripEnabled());
    }

    // The one panel spans the bar less two pixels, and keeps 96 should the bar ever narrow.
    void statusPanelFillsTheBarButNeverShrinksBelow96() {
        QCOMPARE(p().StatusPanel()->width(), 449);
        QCOMPARE(p().StatusPanel()->minimumWidth(), 96);
    }

    void windowOpensCentredOnTheScreen() {
        const QRect screen = form->screen()->availableGeometry();
        QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 1);
    }

    void captionsAndMenu() {
        QCOMPARE(p().Check1()->text(), "Автоматично изчисляване");
        QCOMPARE(p().Command1()->text(), "Изчисли");
        QCOMPARE(p().Command2()->text(), "Изход");
        QCOMPARE(p().Command3()->text(), "За Автора...");
        const QList<QAction*> bar = form->menuBar()->actions();
        QCOMPARE(bar.size(), 1);
        QCOMPARE(bar[0]->text(), "Програма");
        QCOMPARE(bar[0]->menu()->objectName(), "mnuPrograma");
        QStringList items;
        for (QAction* item : bar[0]->menu()->actions()) {
            items << item->objectName() + ':' + (item->isSeparator() ? "-" : item->text());
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(items, (QStringList{"mnuSSP:Основни съкращения в програмата!", "mnu01:-",
                                     "mnuAutomat:Автоматично изчисляване", "mnu02:-",
                                     "mnuAbout:За Автора", "mnuExit:Изход"}));
    }

    // The display's scale, in per cent, that the run asks for (100 unless told): the window must
    // be drawn at it, or the checks below would prove nothing about that scale.
    void windowIsDrawnAtTheScaleAsked() {
        const QByteArray asked = qgetenv("MERABOR_TEST_SCALE_PERCENT");
        const int percent = asked.isEmpty() ? 100 : asked.toInt();
        QVERIFY(percent > 0);
        QCOMPARE(qRound(form->devicePixelRatio() * 100), percent);
    }

    // The font the run asks the window to be drawn in, as "FAMILY POINTS" (none unless told):
    // the checks of the texts below hold for that font only if the window is drawn in it, and
    // not in another that the machine happens to have.
    void windowIsDrawnInTheFontAsked() {
        const QString asked = qEnvironmentVariable("MERABOR_TEST_FONT");
        if (asked.isEmpty()) QSKIP("the run asks for no font");
        const QFontInfo drawn(form->font());
        QCOMPARE(drawn.family() + ' ' + QString::number(drawn.pointSize()), asked);
    }

    void windowFitsTheScreen() {
        const QRect screen = form->screen()->availableGeometry();
        QVERIFY2(screen.contains(form->frameGeometry()),
                 qPrintable(Describe(form->frameGeometry()) + " on " + Describe(screen)));
    }

    // Each caption fits in the room its style leaves for text inside the control.
    void captionsFitTheirControls() {
        QStringList clipped;
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool isCheckBox = qobject_cast<QCheckBox*>(button) != nullptr;
            const QRect room = button->style()->subElementRect(
                isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                button);
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            if (!Fits(text, room.size())) clipped << Clipped(button, button->text(), text, room);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    // Every unit's name, chosen, fits the unit list's field as the style draws it there: within
    // the edit field less a pixel on each side. A name too long for it at the font's size is cut
    // short with an ellipsis, never in a letter; the status bar holds it whole (below).
    void unitNamesFitTheUnitList() {
        auto* combo = p().Get<UnitList>("Combo1");
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect room =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .adjusted(1, 0, -1, 0);
        QStringList clipped;
        for (int row = 0; row < combo->count(); ++row) {
            combo->setCurrentIndex(row);
            const QString name = combo->itemText(row);
            const QString shown = combo->ShownName();
            const QSize text = combo->fontMetrics().size(Qt::TextSingleLine, shown);
            const bool shortened =
                shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1));
            const bool wholeFits =
                Fits(combo->fontMetrics().size(Qt::TextSingleLine, name), room.size());
            const bool shownWell = shown == name || (shortened && !wholeFits);
            if (!Fits(text, room.size()) || !shownWell)
                clipped << Clipped(combo, shown, text, room);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    // A line of text is as tall in every box as the font's lines: none is cut at the top or
    // bottom. Longer texts scroll sideways, as the boxes are made to.
    void textLinesFitTheirBoxes() {
        QStringList clipped;
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(form.get())) continue;
            QStyleOptionFrame option;
            option.initFrom(box);
            option.rect = box->rect();
            option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(
                                                     QStyle::PM_DefaultFrameWidth, &option, box)
                                               : 0;
            option.state |= QStyle::State_Sunken;
            if (box->isReadOnly()) option.state |= QStyle::State_ReadOnly;
            const QRect room = box->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins());
            const QSize line(0, box->fontMetrics().height());
            if (!Fits(line, room.size())) clipped << Clipped(box, "a line", line, room);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    // The status bar's panel shows the chosen unit's name: every one fits it whole.
    void statusPanelHoldsEveryUnitName() {
        QLabel* panel = p().StatusPanel();
        const QRect room = panel->contentsRect();
        QStringList clipped;
        for (int row = 0; row < p().Combo1()->count(); ++row) {
            const QString name = p().Combo1()->itemText(row);
            const QSize text = panel->fontMetrics().size(Qt::TextSingleLine, name);
            if (!Fits(text, room.size())) clipped << Clipped(panel, name, text, room);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    // No control covers another, and each lies wholly inside the client area; the menu bar,
    // the client area and the status bar lie inside the window, one below the other.
    void controlsNeitherOverlapNorLeaveTheWindow() {
        QWidget* client = form->centralWidget();
        QList<QWidget*> controls;
        for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisibleTo(form.get())) controls << control;
        }
        QStringList names;
        for (QWidget* control : controls) names << control->objectName();
        QCOMPARE(names,
                 (QStringList{"Text1", "Combo1", "Res1", "Check1", "Command1", "Res2", "Command2",
                              "Command3", "Res3", "Res4", "Res5", "VScroll1", "Image1"}));
        QStringList faults = Overlaps(controls, client->rect());
        faults << Overlaps({form->menuBar(), client, form->statusBar()}, form->rect());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void tabVisitsTheControlsInOrder() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), p().Text1());
        const QStringList expected{"Combo1",   "Res1", "Check1", "Command1", "Res2",     "Command2",
                                   "Command3", "Res3", "Res4",   "Res5",     "VScroll1", "Text1"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void resultBoxesAreReadOnlyButFocusableWithTheButtonFace() {
        const QStringList author = Form1Probe::AuthorBoxes();
        for (int i = 0; i < 5; ++i) {
            QLineEdit* box = p().Res()[static_cast<std::size_t>(i)];
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(box->palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Button));
            QTest::keyClicks(box, "9");
            QCOMPARE(box->text(), author[i]);
        }
    }

    void resultBoxesFollowAThemeChange() {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Button, QColor(40, 40, 40));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        QApplication::processEvents();  // the change reaches the window as a posted event
        for (QLineEdit* box : p().Res()) {
            QCOMPARE(box->palette().color(QPalette::Base), QColor(40, 40, 40));
            QCOMPARE(box->palette().color(QPalette::Text), QColor(230, 230, 230));
        }
        QApplication::setPalette(original);
    }

    void iconIsTheProgramPicture() {
        QVERIFY(!form->windowIcon().isNull());
        const QPixmap picture = p().Get<QLabel>("Image1")->pixmap();
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(form->windowIcon().pixmap(32, 32).toImage(), picture.toImage());
        QCOMPARE(p().Get<QLabel>("Image1")->focusPolicy(), Qt::NoFocus);
    }

    void everyControlHasABulgarianAccessibleName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Text1") << "Text1"
                               << "Стойност";
        QTest::newRow("Combo1") << "Combo1"
                                << "Мерна единица";
        for (int i = 1; i <= 5; ++i) {
            const QString name = QString("Res%1").arg(i);
            QTest::newRow(qPrintable(name)) << name << QString("Резултат %1").arg(i);
        }
        QTest::newRow("Check1") << "Check1"
                                << "Автоматично изчисляване";
        QTest::newRow("Command1") << "Command1"
                                  << "Изчисли";
        QTest::newRow("Command2") << "Command2"
                                  << "Изход";
        QTest::newRow("Command3") << "Command3"
                                  << "За Автора";
        QTest::newRow("VScroll1") << "VScroll1"
                                  << "Превъртане на мерните единици";
    }
    void everyControlHasABulgarianAccessibleName() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QCOMPARE(p().Get<QWidget>(name.toUtf8().constData())->accessibleName(), accessibleName);
        if (name.startsWith("Res")) {
            QVERIFY(
                !p().Get<QWidget>(name.toUtf8().constData())->accessibleDescription().isEmpty());
        }
    }

  private:
    static bool Fits(QSize text, QSize room) {
        return text.width() <= room.width() && text.height() <= room.height();
    }
    static QString Describe(const QRect& r) {
        return QString("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }
    static QString Clipped(const QWidget* control, const QString& text, QSize size,
                           const QRect& room) {
        return QString("%1: '%2' takes %3x%4 of room %5")
            .arg(control->objectName(), text)
            .arg(size.width())
            .arg(size.height())
            .arg(Describe(room));
    }
    // The widgets, siblings all, that cover one another or stand out of `area`.
    static QStringList Overlaps(const QList<QWidget*>& widgets, const QRect& area) {
        QStringList faults;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            const QRect place = widgets[i]->geometry();
            if (!area.contains(place)) {
                faults << widgets[i]->objectName() + " " + Describe(place) + " stands out of " +
                              Describe(area);
            }
            for (qsizetype j = i + 1; j < widgets.size(); ++j) {
                if (place.intersects(widgets[j]->geometry())) {
                    faults << widgets[i]->objectName() + " covers " + widgets[j]->objectName();
                }
            }
        }
        return faults;
    }
};

}  // namespace

QTEST_MAIN(Form1LayoutTest)

#include "form1_layout_test.moc"
