// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader is given through UI Automation: the program, started by its start
// routine on the windows platform, is read the way a screen reader's client reads it, through
// the UI Automation interfaces of the providers the program hands out: each control's type,
// name and the pattern that carries its state, and the events each change raises.
//
// The program hands its providers and events to the system's UI Automation core; here that is
// the tests' own core (uia_recording_core.cpp), put in its place in a Wine prefix made for this
// test (ui_automation_test.sh), which gives the window's root to the test and writes every event
// down.
#include <windows.h>

#include <ole2.h>
#include <wrl/client.h>
// UI Automation's declarations as the Qt the program is built with has them, so that both
// sides read the same interfaces. (MinGW-w64's lack the patterns' interfaces.)
#include <QtGui/private/uiatypes_p.h>

#include <QtGui/private/uiacontroltypeids_p.h>
#include <QtGui/private/uiaeventids_p.h>
#include <QtGui/private/uiapatternids_p.h>
#include <QtGui/private/uiapropertyids_p.h>
#include <QtGui/private/uiaserverinterfaces_p.h>

#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "form1_probe.h"
#include "m_main.h"
#include "uia_recording.h"

using Microsoft::WRL::ComPtr;

namespace {

// A separator row, which shows dashes, as a screen reader is given it.
const QString kSeparatorSaid = "разделител";

// The types of control a screen reader names, as UI Automation numbers them.
enum ControlType : int {
    Button = UIA_ButtonControlTypeId,
    CheckBox = UIA_CheckBoxControlTypeId,
    ComboBox = UIA_ComboBoxControlTypeId,
    Edit = UIA_EditControlTypeId,
    MenuItem = UIA_MenuItemControlTypeId,
    Spinner = UIA_SpinnerControlTypeId,
    Text = UIA_TextControlTypeId,
};

QString FromVariant(const VARIANT& value) {
    if (value.vt == VT_BSTR && value.bstrVal != nullptr)
        return QString::fromWCharArray(value.bstrVal);
    if (value.vt == VT_I4) return QString::number(value.lVal);
    return {};
}

QString Property(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(property, &value))) return "<failed>";
    const QString text = FromVariant(value);
    VariantClear(&value);
    return text;
}

template <typename Pattern>
ComPtr<Pattern> PatternOf(IRawElementProviderSimple* element, PATTERNID id) {
    ComPtr<IUnknown> unknown;
    ComPtr<Pattern> pattern;
    if (SUCCEEDED(element->GetPatternProvider(id, &unknown)) && unknown) unknown.As(&pattern);
    return pattern;
}

// The state a screen reader reads from a control's patterns.
struct PatternState {
    std::optional<QString> value;  // the value pattern's text
    std::optional<bool> readOnly;  // and whether it may be edited
    std::optional<int> toggle;     // the toggle pattern's state
    bool range = false;            // whether there is a range value pattern
};

PatternState StateOf(IRawElementProviderSimple* element) {
    PatternState state;
    if (auto value = PatternOf<IValueProvider>(element, UIA_ValuePatternId)) {
        BSTR text = nullptr;
        if (SUCCEEDED(value->get_Value(&text)))
            state.value = QString::fromWCharArray(text != nullptr ? text : L"");
        SysFreeString(text);
        BOOL readOnly = FALSE;
        if (SUCCEEDED(value->get_IsReadOnly(&readOnly))) state.readOnly = readOnly != FALSE;
    }
    if (auto toggle = PatternOf<IToggleProvider>(element, UIA_TogglePatternId)) {
        ToggleState toggled = ToggleState_Indeterminate;
        if (SUCCEEDED(toggle->get_ToggleState(&toggled))) state.toggle = toggled;
    }
    state.range = PatternOf<IRangeValueProvider>(element, UIA_RangeValuePatternId) != nullptr;
    return state;
}

// One record of the tests' core, with the element named by its control alone.
struct Raised {
    QString element;
    QString what;
    QString value;
};

// Records as one text, a line each, which a failed comparison prints whole.
QString Lines(const QList<Raised>& records) {
    QStringList lines;
    for (const Raised& r : records) lines << r.element + " " + r.what + " \"" + r.value + "\"";
    return lines.join('\n');
}

QString ControlOf(const QString& automationId) { return automationId.section('.', -1); }

template <typename Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

Q_DECLARE_METATYPE(PatternState)

class UiAutomationTest : public QObject {
    Q_OBJECT

    QPointer<Form1> form;
    RecordedRootFunction recordedRoot = nullptr;
    VisitRecordsFunction visitRecords = nullptr;
    ForgetRecordsFunction forgetRecords = nullptr;

    Form1Probe p() { return Form1Probe(*form); }

    // Asks the window for its root as a client does, through WM_GETOBJECT, and takes the root
    // the program handed to the core.
    ComPtr<IRawElementProviderSimple> RootOf(QWidget* window) {
        const auto handle = reinterpret_cast<HWND>(window->winId());
        SendMessageW(handle, WM_GETOBJECT, 0, kUiaRootObjectId);
        ComPtr<IRawElementProviderSimple> root;
        root.Attach(recordedRoot(handle));
        return root;
    }

    // Every element below `fragment` that a client reaches by navigating, by its control's name.
    static void Collect(IRawElementProviderFragment* fragment,
                        std::map<QString, ComPtr<IRawElementProviderSimple>>& found) {
        ComPtr<IRawElementProviderFragment> child;
        fragment->Navigate(NavigateDirection_FirstChild, &child);
        while (child) {
            ComPtr<IRawElementProviderSimple> element;
            if (SUCCEEDED(child.As(&element)))
                found.emplace(ControlOf(Property(element.Get(), UIA_AutomationIdPropertyId)),
                              element);
            Collect(child.Get(), found);
            ComPtr<IRawElementProviderFragment> next;
            child->Navigate(NavigateDirection_NextSibling, &next);
            child = next;
        }
    }

    // The element of the control `name`, found from the window's root as a client finds it;
    // with `menuOpen`, the program's menu is opened first, as its entries exist only while open.
    ComPtr<IRawElementProviderSimple> Element(const QString& name, bool menuOpen = false) {
        QMenu* menu = p().Get<QMenu>("mnuPrograma");
        if (menuOpen) {
            menu->popup(form->mapToGlobal(QPoint(0, 0)));
            if (!QTest::qWaitForWindowExposed(menu)) return {};
        }
        std::map<QString, ComPtr<IRawElementProviderSimple>> found;
        ComPtr<IRawElementProviderFragment> root;
        if (ComPtr<IRawElementProviderSimple> simple = RootOf(form);
            simple && SUCCEEDED(simple.As(&root)))
            Collect(root.Get(), found);
        if (menuOpen) menu->hide();
        const auto element = found.find(name);
        return element != found.end() ? element->second : nullptr;
    }

    // What the program has raised since it was last asked, but the focus moving with the clicks.
    QList<Raised> RaisedSince() {
        QList<Raised> raised;
        visitRecords(
            [](const wchar_t* element, const wchar_t* what, const wchar_t* value, void* context) {
                const QString event = QString::fromWCharArray(what);
                if (event == "event " + QString::number(UIA_AutomationFocusChangedEventId)) return;
                static_cast<QList<Raised>*>(context)->append(
                    {ControlOf(QString::fromWCharArray(element)), event,
                     QString::fromWCharArray(value)});
            },
            &raised);
        forgetRecords();
        return raised;
    }

    // A new unit as it is raised: the row of the list that opens is selected, which a screen
    // reader says while that list is open and has the focus; and the list's new value, which
    // Qt's bridge has said as a notification of any other kind, at once, in place of one not
    // yet said.
    static QList<Raised> UnitSaid(const QString& unit) {
        return {{"<type " + QString::number(UIA_ListItemControlTypeId) + "> " + unit,
                 "event " + QString::number(UIA_SelectionItem_ElementSelectedEventId), ""},
                {"Combo1",
                 QString("notification %1 %2 ")
                     .arg(NotificationKind_Other)
                     .arg(NotificationProcessing_ImportantMostRecent),
                 unit}};
    }

  private slots:
    void initTestCase() {
        mMain::Main();
        form = StartedWindow();
        QVERIFY(form != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The program loads the core when first asked for its root, as a screen reader would.
        SendMessageW(reinterpret_cast<HWND>(form->winId()), WM_GETOBJECT, 0, kUiaRootObjectId);
        HMODULE core = GetModuleHandleW(L"uiautomationcore.dll");
        QVERIFY2(core != nullptr, "the program has not loaded a UI Automation core");
        recordedRoot = Export<RecordedRootFunction>(core, "RecordedRoot");
        visitRecords = Export<VisitRecordsFunction>(core, "VisitRecords");
        forgetRecords = Export<ForgetRecordsFunction>(core, "ForgetRecords");
        QVERIFY2(recordedRoot && visitRecords && forgetRecords,
                 "the UI Automation core loaded is not the tests' own");
        QVERIFY(RootOf(form) != nullptr);
    }
    void cleanupTestCase() {
        if (form) form->close();
    }
    void init() {
        p().Combo1()->setCurrentIndex(-1);
        p().Text1()->clear();
        if (p().Check1()->isChecked()) p().Check1()->click();
        p().Command3()->click();  // the author's details in the boxes
        RaisedSince();
    }

    void controlsReadAsATableSays_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<PatternState>("state");
        QTest::addColumn<bool>("inMenu");
        const auto edit = [](const char* text, bool readOnly) {
            return PatternState{QString(text), readOnly, std::nullopt, false};
        };
        const auto button = PatternState{QString(), false, std::nullopt, false};
        QTest::newRow("Text1") << "Text1" << int(Edit) << "Стойност" << edit("", false) << false;
        QTest::newRow("Combo1") << "Combo1" << int(ComboBox) << "Мерна единица" << edit("", false)
                                << false;
        QTest::newRow("Res1") << "Res1" << int(Edit) << "Резултат 1" << edit(kAuthorInfo.name, true)
                              << false;
        QTest::newRow("Res2") << "Res2" << int(Edit) << "Резултат 2"
                              << edit(kAuthorInfo.email, true) << false;
        QTest::newRow("Res3") << "Res3" << int(Edit) << "Резултат 3"
                              << edit(kAuthorInfo.telephone, true) << false;
        QTest::newRow("Res4") << "Res4" << int(Edit) << "Резултат 4" << edit(kAuthorInfo.town, true)
                              << false;
        QTest::newRow("Res5") << "Res5" << int(Edit) << "Резултат 5" << edit("", true) << false;
        QTest::newRow("Check1") << "Check1" << int(CheckBox) << "Автоматично изчисляване"
                                << PatternState{QString(), false, ToggleState_Off, false} << false;
        QTest::newRow("Command1") << "Command1" << int(Button) << "Изчисли" << button << false;
        QTest::newRow("Command2") << "Command2" << int(Button) << "Изход" << button << false;
        QTest::newRow("Command3") << "Command3" << int(Button) << "За Автора" << button << false;
        QTest::newRow("VScroll1") << "VScroll1" << int(Spinner) << "Превъртане на мерните единици"
                                  << edit("", false) << false;
        // The status panel's name is the unit it shows; static text has no value pattern.
        QTest::newRow("status panel") << "Panel1" << int(Text) << "" << PatternState{} << false;
        QTest::newRow("mnuSSP") << "mnuSSP" << int(MenuItem) << "Основни съкращения в програмата!"
                                << button << true;
        // A menu entry like any other, its mark in its toggle pattern.
        QTest::newRow("mnuAutomat")
            << "mnuAutomat" << int(MenuItem) << "Автоматично изчисляване"
            << PatternState{QString(), false, ToggleState_Off, false} << true;
        QTest::newRow("mnuAbout") << "mnuAbout" << int(MenuItem) << "За Автора" << button << true;
        QTest::newRow("mnuExit") << "mnuExit" << int(MenuItem) << "Изход" << button << true;
    }
    void controlsReadAsATableSays() {
        QFETCH(QString, control);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(PatternState, state);
        QFETCH(bool, inMenu);
        ComPtr<IRawElementProviderSimple> element = Element(control, inMenu);
        QVERIFY2(element != nullptr, "no client reaches it from the window");
        QCOMPARE(Property(element.Get(), UIA_ControlTypePropertyId).toInt(), type);
        QCOMPARE(Property(element.Get(), UIA_NamePropertyId), name);
        const PatternState seen = StateOf(element.Get());
        QCOMPARE(seen.value, state.value);
        QCOMPARE(seen.readOnly, state.readOnly);
        QCOMPARE(seen.toggle, state.toggle);
        QCOMPARE(seen.range, state.range);  // no number said as a percentage
    }

    // What the list, the scroll bar and the status panel say at each position of the bar.
    void positionsReadAsTheUnitsThere_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("panel");
        QTest::newRow("no unit") << -1 << ""
                                 << "";
        QTest::newRow("first row") << 0 << "Ват"
                                   << "Ват";
        QTest::newRow("Километър") << 9 << "Километър"
                                   << "Километър";
        QTest::newRow("a separator") << 10 << kSeparatorSaid << "";
        QTest::newRow("last row") << 32 << "Час"
                                  << "Час";
    }
    void positionsReadAsTheUnitsThere() {
        QFETCH(int, position);
        QFETCH(QString, unit);
        QFETCH(QString, panel);
        p().VScroll1()->setValue(position);
        QCOMPARE(StateOf(Element("VScroll1").Get()).value, unit);
        QCOMPARE(StateOf(Element("Combo1").Get()).value, unit);
        QCOMPARE(Property(Element("Combo1").Get(), UIA_NamePropertyId), "Мерна единица");
        QCOMPARE(Property(Element("Panel1").Get(), UIA_NamePropertyId), panel);
    }

    // A new unit is said once, by name, whichever way it is chosen; the list's name, which stays
    // its purpose, is not said again, nor the unit a second time by the scroll bar, whose value
    // is the new unit when it is read. A separator is said as a word, not as its dashes.
    void aNewUnitIsSaidOnce_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<std::function<void(Form1Probe&)>>("choose");
        QTest::addColumn<QString>("unit");
        QTest::newRow("picked in the list")
            << 3 << std::function([](Form1Probe& p) { p.PickRow(8); }) << "Метри";
        QTest::newRow("Down key on the list")
            << 0 << std::function([](Form1Probe& p) { QTest::keyClick(p.Combo1(), Qt::Key_Down); })
            << "Киловат";
        QTest::newRow("scroll bar arrow") << 8 << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        }) << "Километър";
        QTest::newRow("Up key on the scroll bar")
            << 10 << std::function([](Form1Probe& p) { QTest::keyClick(p.VScroll1(), Qt::Key_Up); })
            << "Километър";
        QTest::newRow("scroll bar track") << 11 << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarAddPage);
        }) << "Грам";
        QTest::newRow("onto a separator") << 3 << std::function([](Form1Probe& p) {
            p.ClickScrollBarPart(QStyle::SC_ScrollBarAddLine);
        }) << kSeparatorSaid;
        QTest::newRow("Down key onto a separator")
            << 28 << std::function([](Form1Probe& p) { QTest::keyClick(p.Combo1(), Qt::Key_Down); })
            << kSeparatorSaid;
    }
    void aNewUnitIsSaidOnce() {
        QFETCH(int, start);
        QFETCH(std::function<void(Form1Probe&)>, choose);
        QFETCH(QString, unit);
        p().Combo1()->setCurrentIndex(start);
        RaisedSince();
        Form1Probe probe = p();
        choose(probe);
        QCOMPARE(Lines(RaisedSince()), Lines(UnitSaid(unit)));
        QCOMPARE(StateOf(Element("VScroll1").Get()).value, unit);
        QCOMPARE(StateOf(Element("Combo1").Get()).value, unit);
    }

    // Results change the text of the boxes that change, and of no other; then they are said,
    // on the window's own element, as the outcome of "Изчисли", each time it is clicked.
    void newResultsChangeTheirBoxesAndAreSaid() {
        QTest::keyClicks(p().Text1(), "2");
        p().Combo1()->setCurrentIndex(1);  // Киловат: three results, the last two boxes empty
        RaisedSince();
        p().Command1()->click();
        const QStringList results{"2000 ват", "0.002 мгват", "2.72 К.С", "", ""};
        QCOMPARE(p().Boxes(), results);
        const Raised said{"window Мерабор за мерни единици",
                          QString("notification %1 %2 Merabor.Results")
                              .arg(NotificationKind_ActionCompleted)
                              .arg(NotificationProcessing_All),
                          "2000 ват; 0.002 мгват; 2.72 К.С"};
        // The boxes held the authors' details; those the results changed say so, no other.
        const QStringList author = Form1Probe::AuthorBoxes();
        QList<Raised> expected;
        for (qsizetype i = 0; i < results.size(); ++i) {
            if (author[i] != results[i])
                expected.append({"Res" + QString::number(i + 1),
                                 "event " + QString::number(UIA_Text_TextChangedEventId), ""});
        }
        expected.append(said);
        QCOMPARE(Lines(RaisedSince()), Lines(expected));
        // The same results again change no box, and are said again.
        p().Command1()->click();
        QCOMPARE(Lines(RaisedSince()), Lines({said}));
    }

    // The check box says its new state; the menu entry, kept in step, has it when it is read.
    void aToggledCheckBoxSaysItsState() {
        p().Check1()->click();
        QCOMPARE(Lines(RaisedSince()),
                 Lines({{"Check1", "property " + QString::number(UIA_ToggleToggleStatePropertyId),
                         QString::number(ToggleState_On)}}));
        QCOMPARE(StateOf(Element("mnuAutomat", true).Get()).toggle, ToggleState_On);
        RaisedSince();
        p().Action("mnuAutomat")->trigger();
        QCOMPARE(Lines(RaisedSince()),
                 Lines({{"Check1", "property " + QString::number(UIA_ToggleToggleStatePropertyId),
                         QString::number(ToggleState_Off)}}));
        QCOMPARE(StateOf(Element("Check1").Get()).toggle, ToggleState_Off);
    }
};

QTEST_MAIN(UiAutomationTest)
#include "ui_automation_test.moc"
