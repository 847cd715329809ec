// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What Form1 tells assistive technology: the names, texts, values and states of its controls as
// Qt's accessibility interfaces give them, and the events it sends as they change.
//
// The events are caught by an accessibility bridge of this program's own, the way a screen
// reader's bridge receives them: Qt hands every event to the bridges it finds among the plugins
// (this one is linked in) whenever no platform bridge of its own is active, as on the offscreen
// platform.
#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QSignalSpy>
#include <QtPlugin>
#include <functional>
#include <optional>
#include <set>

#include "accessible_factory.h"
#include "announcement_timer.h"
#include "form1_fixture.h"
#include "manual_announcement_timer.h"
#include "menu_accessible.h"
#include "menu_item_accessible.h"
#include "results_announcer.h"

namespace {

// One event as a screen reader's bridge meets it: what it is about and how that object
// presents itself at that moment.
struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString text;                      // the text interface's whole text, if there is one
    std::optional<QVariant> value;     // the value interface's value, if there is one
    QAccessible::State changedStates;  // for a state change
    QString removed;                   // for a text update: the text before,
    QString inserted;                  // after,
    int position = 0;                  // and where in the text they begin
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QString message;  // for an announcement: what is to be said, and how urgently
    QAccessible::AnnouncementPoliteness politeness = QAccessible::AnnouncementPoliteness::Polite;
#endif
};

std::vector<SeenEvent>& SeenEvents() {
    static std::vector<SeenEvent> events;
    return events;
}

class EventRecorder : public QAccessibleBridge {
  public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface == nullptr || !iface->isValid()) return;
        SeenEvent seen{};
        seen.type = event->type();
        seen.object = iface->object();
        seen.name = iface->text(QAccessible::Name);
        if (QAccessibleTextInterface* text = iface->textInterface())
            seen.text = text->text(0, text->characterCount());
        if (QAccessibleValueInterface* value = iface->valueInterface())
            seen.value = value->currentValue();
        if (event->type() == QAccessible::StateChanged)
            seen.changedStates = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        if (event->type() == QAccessible::TextUpdated) {
            const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            seen.removed = update->textRemoved();
            seen.inserted = update->textInserted();
            seen.position = update->changePosition();
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
            seen.message = announcement->message();
            seen.politeness = announcement->politeness();
        }
#endif
        SeenEvents().push_back(seen);
    }
};

}  // namespace

class EventRecorderPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE
                      "form1_accessibility_test.json")

  public:
    QAccessibleBridge* create(const QString&) override {
        // Qt uses the bridge to the end and never deletes it: held here, it is not a leak.
        static EventRecorder* const recorder = new EventRecorder;
        return recorder;
    }
};

Q_IMPORT_PLUGIN(EventRecorderPlugin)

namespace {

const QString kPurpose = "Мерна единица";
const QString kSeparator = "- - - - - - - - - -";
// What a screen reader is given for a separator row in place of its dashes.
const QString kSeparatorSaid = "разделител";

QAccessibleInterface* Iface(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessibility interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString WholeText(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

// The events seen since `mark` (a count of events) that are about `object` and of `type`.
std::vector<SeenEvent> SeenSince(std::size_t mark, QObject* object, QAccessible::Event type) {
    std::vector<SeenEvent> found;
    for (std::size_t i = mark; i < SeenEvents().size(); ++i) {
        if (SeenEvents()[i].object == object && SeenEvents()[i].type == type)
            found.push_back(SeenEvents()[i]);
    }
    return found;
}

// The announcement events seen since `mark` are one for each of `said`, with its message, about
// the window and polite, and there is no other. Qt has the event from 6.8 on: before, nothing
// is sent, and the results are read in their boxes.
void CheckAnnouncementEvents(std::size_t mark, QObject* window, const QStringList& said) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QStringList messages;
    for (std::size_t i = mark; i < SeenEvents().size(); ++i) {
        const SeenEvent& seen = SeenEvents()[i];
        if (seen.type != QAccessible::Announcement) continue;
        messages << seen.message;
        QCOMPARE(seen.object, window);
        QVERIFY2(seen.politeness == QAccessible::AnnouncementPoliteness::Polite,
                 qPrintable("not polite: " + seen.message));
    }
    QCOMPARE(messages, said);
#else
    static_cast<void>(mark);
    static_cast<void>(window);
    static_cast<void>(said);
#endif
}

}  // namespace

class Form1AccessibilityTest : public Form1Fixture {
    Q_OBJECT

    QAccessibleInterface* MenuEntry(const char* actionName) {
        QAction* action = p().Action(actionName);
        QAccessibleInterface* menu = Iface(p().Get<QMenu>("mnuPrograma"));
        for (int i = 0; i < menu->childCount(); ++i) {
            if (QAccessibleInterface* entry = menu->child(i); entry && entry->object() == action)
                return entry;
        }
        qFatal("the menu has no entry for %s", actionName);
    }

  private slots:
    // As the start routine does where these interfaces are the platform's choice.
    void initTestCase() { InstallAccessibleInterfaces(ScreenReaderBridge::AtSpi); }

    // The list is named after the unit it shows, so that a screen reader reads it out when it
    // changes; its purpose stays in the description, said whenever the list gets the focus. A
    // separator row is said as a word, and still shows its dashes.
    void unitListIsNamedAfterItsUnit_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no unit yet") << -1 << kPurpose << ""
                                     << "";
        QTest::newRow("first row") << 0 << "Ват"
                                   << "Ват"
                                   << "Ват";
        QTest::newRow("Километър") << 9 << "Километър"
                                   << "Километър"
                                   << "Километър";
        QTest::newRow("a separator") << 4 << kSeparatorSaid << kSeparatorSaid << kSeparator;
        QTest::newRow("last row") << 32 << "Час"
                                  << "Час"
                                  << "Час";
    }
    void unitListIsNamedAfterItsUnit() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QFETCH(QString, shown);
        p().Combo1()->setCurrentIndex(row);
        QCOMPARE(p().Combo1()->currentText(), shown);
        QAccessibleInterface* list = Iface(p().Combo1());
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), name);
        QCOMPARE(list->text(QAccessible::Description), "Мерна единица на въведеното число");
        QCOMPARE(list->text(QAccessible::Value), said);
        QVERIFY(list->valueInterface() != nullptr);
        QCOMPARE(list->valueInterface()->currentValue().toInt(), row);
        QCOMPARE(list->valueInterface()->minimumValue().toInt(), -1);
        QCOMPARE(list->valueInterface()->maximumValue().toInt(), 32);
        // The list that opens is still reachable below it.
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->object(), p().Combo1()->view());
    }

    // The rows of the list that opens say what the closed list says of them.
    void openListRowsAreSaidAsTheListSaysThem_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first row") << 0 << "Ват"
                                   << "Ват";
        QTest::newRow("a separator") << 4 << kSeparatorSaid << kSeparator;
        QTest::newRow("long name") << 24 << "Километър ->Миля ->М.миля"
                                   << "Километър ->Миля ->М.миля";
        QTest::newRow("last separator") << 29 << kSeparatorSaid << kSeparator;
    }
    void openListRowsAreSaidAsTheListSaysThem() {
        QFETCH(int, row);
        QFETCH(QString, said);
        QFETCH(QString, shown);
        QAccessibleInterface* rows = Iface(p().Combo1()->view());
        QVERIFY(rows->tableInterface() != nullptr);
        QAccessibleInterface* cell = rows->tableInterface()->cellAt(row, 0);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), said);
        QCOMPARE(p().Combo1()->itemText(row), shown);
    }

    // Each key that chooses another unit sends one change of value, and the list then names the
    // new unit: the AT-SPI bridge turns it into a value change, which screen readers present
    // with the name (a combo box without a value interface gets a name change they drop).
    void keysOnTheListAnnounceTheNewUnit_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("announced");
        QTest::newRow("Down from no unit") << -1 << int(Qt::Key_Down) << "Ват";
        QTest::newRow("Down to Километър") << 8 << int(Qt::Key_Down) << "Километър";
        QTest::newRow("Down onto a separator") << 3 << int(Qt::Key_Down) << kSeparatorSaid;
        QTest::newRow("Up off a separator") << 10 << int(Qt::Key_Up) << "Километър";
        QTest::newRow("Up") << 9 << int(Qt::Key_Up) << "Метри";
        QTest::newRow("End") << 0 << int(Qt::Key_End) << "Час";
        QTest::newRow("Home") << 9 << int(Qt::Key_Home) << "Ват";
    }
    void keysOnTheListAnnounceTheNewUnit() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QString, announced);
        p().Combo1()->setCurrentIndex(start);
        const std::size_t mark = SeenEvents().size();
        QTest::keyClick(p().Combo1(), Qt::Key(key));
        const auto changes = SeenSince(mark, p().Combo1(), QAccessible::ValueChanged);
        QCOMPARE(changes.size(), std::size_t{1});
        QCOMPARE(changes[0].name, announced);
        QVERIFY(changes[0].value.has_value());
        QCOMPARE(changes[0].value->toInt(), p().Combo1()->currentIndex());
        // The new name is told first, so that a reader keeping names has it when the value comes.
        const auto renames = SeenSince(mark, p().Combo1(), QAccessible::NameChanged);
        QCOMPARE(renames.size(), std::size_t{1});
        QCOMPARE(renames[0].name, announced);
        for (std::size_t i = mark; i < SeenEvents().size(); ++i) {
            if (SeenEvents()[i].object != p().Combo1()) continue;
            QCOMPARE(SeenEvents()[i].type, QAccessible::NameChanged);
            break;
        }
    }

    // The scroll bar steps through the units like a spin button and is presented as one: its
    // text is the unit at its position, its value the position, its name what it is for.
    void scrollBarSaysTheUnitAtItsPosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("unit");
        QTest::newRow("no unit") << -1 << "";
        QTest::newRow("first row") << 0 << "Ват";
        QTest::newRow("Километър") << 9 << "Километър";
        QTest::newRow("a separator") << 10 << kSeparatorSaid;
        QTest::newRow("last row") << 32 << "Час";
    }
    void scrollBarSaysTheUnitAtItsPosition() {
        QFETCH(int, position);
        QFETCH(QString, unit);
        p().VScroll1()->setValue(position);
        QAccessibleInterface* bar = Iface(p().VScroll1());
        QCOMPARE(bar->role(), QAccessible::SpinBox);
        QCOMPARE(bar->text(QAccessible::Name), "Превъртане на мерните единици");
        QCOMPARE(WholeText(bar), unit);
        QCOMPARE(bar->textInterface()->characterCount(), unit.size());
        QCOMPARE(bar->textInterface()->text(0, -1), unit);
        QCOMPARE(bar->text(QAccessible::Value), unit);
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), position);
        QCOMPARE(bar->valueInterface()->minimumValue().toInt(), -1);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 32);
    }

    // Moving the bar, by its arrows, its track or the keys, sends one change of value, at which
    // its text is already the new unit; the list follows and names it too.
    void movingTheScrollBarAnnouncesTheUnit_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<std::function<void(Form1Probe&)>>("move");
        QTest::addColumn<QString>("unit");
        QTest::newRow("down arrow") << 8 << "Метри" << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        }) << "Километър";
        QTest::newRow("up arrow") << 1 << "Киловат" << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarSubLine);
        }) << "Ват";
        QTest::newRow("up from the first unit") << 0 << "Ват" << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarSubLine);
        }) << "";
        QTest::newRow("track below") << 11 << "Милиграм" << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarAddPage);
        }) << "Грам";
        QTest::newRow("Down key") << 31 << "Минути" << std::function([](Form1Probe& p) {
            QTest::keyClick(p.VScroll1(), Qt::Key_Down);
        }) << "Час";
        QTest::newRow("Up key") << 10 << kSeparatorSaid << std::function([](Form1Probe& p) {
            QTest::keyClick(p.VScroll1(), Qt::Key_Up);
        }) << "Километър";
    }
    void movingTheScrollBarAnnouncesTheUnit() {
        QFETCH(int, start);
        QFETCH(QString, before);
        QFETCH(std::function<void(Form1Probe&)>, move);
        QFETCH(QString, unit);
        p().VScroll1()->setValue(start);
        const std::size_t mark = SeenEvents().size();
        move(p());
        const auto changes = SeenSince(mark, p().VScroll1(), QAccessible::ValueChanged);
        QCOMPARE(changes.size(), std::size_t{1});
        QCOMPARE(changes[0].text, unit);
        QCOMPARE(changes[0].value->toInt(), p().VScroll1()->value());
        QCOMPARE(Iface(p().Combo1())->text(QAccessible::Value), unit);  // the list follows
        // Its text changes with it, and a reader keeping texts is told what it was and is: the
        // whole of it, from its first character.
        const auto retexts = SeenSince(mark, p().VScroll1(), QAccessible::TextUpdated);
        QCOMPARE(retexts.size(), std::size_t{1});
        QCOMPARE(retexts[0].removed, before);
        QCOMPARE(retexts[0].inserted, unit);
        QCOMPARE(retexts[0].position, 0);
        QCOMPARE(retexts[0].text, unit);
        QVERIFY(Iface(p().VScroll1())->state().editable);
    }

    // The status panel's name and text are the unit it shows (nothing for a separator); what
    // the panel is for is the description, which must not take the unit's place.
    void statusPanelReadsTheUnit_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Километър") << 9 << "Километър";
        QTest::newRow("long name") << 24 << "Километър ->Миля ->М.миля";
        QTest::newRow("a separator") << 10 << "";
    }
    void statusPanelReadsTheUnit() {
        QFETCH(int, row);
        QFETCH(QString, shown);
        p().Combo1()->setCurrentIndex(row == 9 ? 8 : 9);  // something else first
        const std::size_t mark = SeenEvents().size();
        p().PickRow(row);
        QAccessibleInterface* panel = Iface(p().StatusPanel());
        QCOMPARE(panel->role(), QAccessible::StaticText);
        QCOMPARE(panel->text(QAccessible::Name), shown);
        QCOMPARE(WholeText(panel), shown);
        QCOMPARE(panel->text(QAccessible::Description), "Мерна единица в лентата на състоянието");
        // Its change is told, so that whoever reads the status bar is not left with the old unit.
        const auto renamed = SeenSince(mark, p().StatusPanel(), QAccessible::NameChanged);
        QVERIFY(!renamed.empty());
        QCOMPARE(renamed.back().name, shown);
        QVERIFY(Iface(p().Get<QStatusBar>("StatusBar1"))->indexOfChild(panel) >= 0);
    }

    // The check box and the menu entry both say checked or not checked, each time they are
    // reached: the menu entry is a check box too, its "checkable" state kept.
    void checkableControlsTellBothStates_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("the check box") << "Check1";
        QTest::newRow("the menu entry") << "mnuAutomat";
    }
    void checkableControlsTellBothStates() {
        QFETCH(QString, control);
        QAccessibleInterface* iface =
            control == "Check1" ? Iface(p().Check1()) : MenuEntry("mnuAutomat");
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), "Автоматично изчисляване");
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        const std::size_t mark = SeenEvents().size();
        p().Action("mnuAutomat")->trigger();  // auto mode on, from the menu
        QVERIFY(iface->state().checked);
        p().Check1()->click();  // and off again, from the check box
        QVERIFY(!iface->state().checked);
        // The check box, in view, tells each change as it happens.
        if (control == "Check1") {
            const auto changes = SeenSince(mark, p().Check1(), QAccessible::StateChanged);
            QCOMPARE(changes.size(), std::size_t{2});
            for (const SeenEvent& change : changes) QVERIFY(change.changedStates.checked);
        }
    }

    // Reached in the open menu, the entry has the focus as a check box with its state, and the
    // focus event the menu sends for it (the menu and the entry's index; Qt sends it only while
    // a platform bridge is active) leads a screen reader to this entry.
    void openMenuFocusesTheCheckBoxEntry_data() {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("not checked") << false;
        QTest::newRow("checked") << true;
    }
    void openMenuFocusesTheCheckBoxEntry() {
        QFETCH(bool, automatic);
        if (automatic) p().Check1()->click();
        auto* menu = p().Get<QMenu>("mnuPrograma");
        QAction* entry = p().Action("mnuAutomat");
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(entry);
        QAccessibleInterface* item = Iface(entry);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QCOMPARE(item->text(QAccessible::Name), "Автоматично изчисляване");
        QVERIFY(item->state().focused);
        QVERIFY(!item->state().invisible);
        QCOMPARE(bool(item->state().checked), automatic);
        QAccessibleEvent focus(menu, QAccessible::Focus);
        focus.setChild(static_cast<int>(menu->actions().indexOf(entry)));
        QCOMPARE(focus.accessibleInterface(), item);
        QCOMPARE(item->parent()->object(), menu);
        QCOMPARE(item->parent()->indexOfChild(item), menu->actions().indexOf(entry));
        QVERIFY(item->rect().intersects(menu->geometry()));
        menu->hide();
    }

    // The program's own interfaces cover the window's own menu only: a right-click menu of a
    // text box, or any other menu in the window, keeps Qt's, a checkable entry included.
    void otherMenusKeepQtsPresentation() {
        QAccessibleInterface* own = Iface(p().Get<QMenu>("mnuPrograma"));
        QVERIFY(dynamic_cast<MenuAccessible*>(own) != nullptr);
        QCOMPARE(MenuEntry("mnuAutomat")->role(), QAccessible::CheckBox);

        std::unique_ptr<QMenu> rightClick(p().Text1()->createStandardContextMenu());
        QMenu other(form.get());
        QAction* checkable = other.addAction("Отметка");
        checkable->setCheckable(true);
        for (QMenu* menu : {rightClick.get(), &other}) {
            QAccessibleInterface* iface = Iface(menu);
            QVERIFY(dynamic_cast<MenuAccessible*>(iface) == nullptr);
            QCOMPARE(iface->childCount(), menu->actions().size());
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* entry = iface->child(i);
                QVERIFY(dynamic_cast<MenuItemAccessible*>(entry) == nullptr);
                const bool separator = menu->actions().at(i)->isSeparator();
                QCOMPARE(entry->role(), separator ? QAccessible::Separator : QAccessible::MenuItem);
            }
        }
    }

    // The results are said after "Изчисли", in the order of the boxes, the empty ones left out;
    // nothing is said when there is no result at all.
    void calculateAnnouncesTheResults_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("said");
        QTest::newRow("Киловат") << 1 << "2.5"
                                 << "2500 ват; 0.0025 мгват; 3.4 К.С";
        QTest::newRow("one line of five") << 9 << "1E305"
                                          << "1E+308 м";
        QTest::newRow("echo of a non-number") << 19 << "abc"
                                              << "abc м/сек";
        QTest::newRow("not a number") << 0 << "abc"
                                      << "";
        QTest::newRow("a separator") << 4 << "5"
                                     << "";
    }
    void calculateAnnouncesTheResults() {
        QFETCH(int, unit);
        QFETCH(QString, input);
        QFETCH(QString, said);
        QSignalSpy announced(form->findChild<ResultsAnnouncer*>(), &ResultsAnnouncer::announced);
        const std::size_t mark = SeenEvents().size();
        p().Combo1()->setCurrentIndex(unit);
        QTest::keyClicks(p().Text1(), input);
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 0);  // nothing is calculated yet, so nothing is said
        CheckAnnouncementEvents(mark, form.get(), {});
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (said.isEmpty()) {
            QCOMPARE(announced.count(), 0);
            CheckAnnouncementEvents(mark, form.get(), {});
        } else {
            QCOMPARE(announced.count(), 1);
            QCOMPARE(announced[0][0].toString(), said);
            CheckAnnouncementEvents(mark, form.get(), {said});
        }
    }

    // With automatic calculation on, a new unit's results are said once the unit itself has
    // been told; typing is not followed key by key, but once it pauses.
    void automaticModeAnnouncesNewUnitsAndPausedTyping() {
        using std::chrono::milliseconds;
        constexpr milliseconds kPause = ResultsAnnouncer::kTypingPause;
        auto* announcer = form->findChild<ResultsAnnouncer*>();
        auto* clock = new ManualTimer;
        announcer->SetTimer(clock);
        QSignalSpy announced(announcer, &ResultsAnnouncer::announced);
        std::size_t eventsBeforeAnnouncement = 0;
        connect(announcer, &ResultsAnnouncer::announced,
                [&] { eventsBeforeAnnouncement = SeenEvents().size(); });
        const std::size_t start = SeenEvents().size();
        QTest::keyClicks(p().Text1(), "12");
        p().Combo1()->setCurrentIndex(0);
        p().Check1()->click();
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 0);  // switching auto mode on calculates nothing
        CheckAnnouncementEvents(start, form.get(), {});

        const std::size_t mark = SeenEvents().size();
        QTest::keyClick(p().Combo1(), Qt::Key_Down);
        QCOMPARE(announced.count(), 0);  // not within the key's own event, but right after it
        clock->Pass(milliseconds{0});
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced[0][0].toString(), "12000 ват; 0.012 мгват; 16.32 К.С");
        CheckAnnouncementEvents(mark, form.get(), {"12000 ват; 0.012 мгват; 16.32 К.С"});
        const auto unitTold = SeenSince(mark, p().Combo1(), QAccessible::ValueChanged);
        QCOMPARE(unitTold.size(), std::size_t{1});
        bool unitToldFirst = false;
        for (std::size_t i = mark; i < eventsBeforeAnnouncement; ++i) {
            if (SeenEvents()[i].object == p().Combo1() &&
                SeenEvents()[i].type == QAccessible::ValueChanged)
                unitToldFirst = true;
        }
        QVERIFY(unitToldFirst);

        // Keys a little less than a pause apart: together longer than one, but never a pause.
        const std::size_t typing = SeenEvents().size();
        QTest::keyClick(p().Text1(), Qt::Key_End);
        QTest::keyClick(p().Text1(), '5');  // 125
        clock->Pass(kPause - milliseconds{1});
        QTest::keyClick(p().Text1(), '0');  // 1250
        clock->Pass(kPause - milliseconds{1});
        QTest::keyClick(p().Text1(), Qt::Key_Backspace);  // 125
        clock->Pass(kPause - milliseconds{1});
        QCOMPARE(announced.count(), 1);
        CheckAnnouncementEvents(typing, form.get(), {});
        clock->Pass(milliseconds{1});  // the pause
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced[1][0].toString(), "125000 ват; 0.125 мгват; 170 К.С");
        clock->Pass(10 * kPause);
        QCOMPARE(announced.count(), 2);  // one announcement for the whole burst of keys
        CheckAnnouncementEvents(typing, form.get(), {"125000 ват; 0.125 мгват; 170 К.С"});
    }

    // Every object a screen reader can walk to below the window knows its place: its parent
    // finds it among its children. (A place of -1 leaves a screen reader lost.)
    void everyObjectHasItsPlaceInTheTree() {
        std::set<QAccessibleInterface*> seen;
        QStringList lost;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (!seen.insert(node).second) return;
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (child == nullptr) continue;
                QAccessibleInterface* parent = child->parent();
                if (!child->isValid() || parent == nullptr || parent->indexOfChild(child) < 0) {
                    lost << QStringLiteral("\"%1\" (role %2) under \"%3\"")
                                .arg(child->text(QAccessible::Name))
                                .arg(int(child->role()))
                                .arg(node->text(QAccessible::Name));
                    continue;
                }
                walk(child);
            }
        };
        walk(Iface(form.get()));
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(", ")));
        // The menu's entries are among what was walked: the whole menu was reached.
        QVERIFY(seen.count(MenuEntry("mnuAutomat")) == 1);
        QVERIFY(seen.count(MenuEntry("mnuExit")) == 1);
    }
};

QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
