// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results the window announces are raised as UI Automation notifications on the window's
// element, through the functions handed in (here recording ones, as the system's are found at
// run time): the message the window announces, exactly, as an action completed whose newest
// notification replaces one not yet said, at the moments the window announces (after "Изчисли";
// in automatic mode after a new unit and once typing pauses), and nothing for no result. Where
// the system has no such function, nothing is said and nothing fails.
#include <windows.h>

#include <oleauto.h>

#include <vector>

#include "form1_probe.h"
#include "manual_announcement_timer.h"
#include "results_announcer.h"
#include "results_notification_windows.h"

namespace {

// A provider that counts the references held to it, as UiaHostProviderFromHwnd would hand one.
class FakeProvider : public IRawElementProviderSimple {
  public:
    ULONG references = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
        VariantInit(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        *host = nullptr;
        return S_OK;
    }
};

struct Notification {
    IRawElementProviderSimple* provider;
    int kind;
    int processing;
    QString text;
    QString activityId;
    bool stringsAreBstrs;  // each string's length prefix matches it
};

FakeProvider provider;
std::vector<HWND> providersAskedFor;
std::vector<Notification> raised;
int timesFound = 0;

bool IsBstr(BSTR text) { return text != nullptr && SysStringLen(text) == wcslen(text); }

HRESULT WINAPI RecordingRaiseNotification(IRawElementProviderSimple* on, int kind, int processing,
                                          BSTR displayString, BSTR activityId) {
    raised.push_back({on, kind, processing, QString::fromWCharArray(displayString),
                      QString::fromWCharArray(activityId),
                      IsBstr(displayString) && IsBstr(activityId)});
    return S_OK;
}

HRESULT WINAPI RecordingHostProvider(HWND window, IRawElementProviderSimple** host) {
    providersAskedFor.push_back(window);
    provider.AddRef();
    *host = &provider;
    return S_OK;
}

NotificationFunctions RecordingFunctions() {
    ++timesFound;
    return {RecordingRaiseNotification, RecordingHostProvider};
}

// A system without UiaRaiseNotificationEvent, as Windows before 10 version 1709 or Wine 8.
NotificationFunctions FunctionsWithoutNotifications() {
    ++timesFound;
    return {nullptr, RecordingHostProvider};
}

}  // namespace

class ResultsNotificationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::unique_ptr<Form1Probe> probe;
    Form1Probe& p() { return *probe; }

    void Start(NotificationFunctions (*find)()) {
        form = std::make_unique<Form1>();
        probe = std::make_unique<Form1Probe>(*form);
        NotifyAnnouncedResultsThrough(*form, find);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // The one notification raised, on the window's element, with the results `text`.
    void CheckTheOneNotification(const QString& text) {
        QCOMPARE(raised.size(), std::size_t{1});
        QCOMPARE(raised[0].text, text);
        QCOMPARE(raised[0].kind, 2);        // NotificationKind_ActionCompleted
        QCOMPARE(raised[0].processing, 3);  // NotificationProcessing_MostRecent
        QCOMPARE(raised[0].activityId, "Merabor.Results");
        QVERIFY(raised[0].stringsAreBstrs);
        QCOMPARE(raised[0].provider, &provider);
        QCOMPARE(providersAskedFor, std::vector<HWND>{reinterpret_cast<HWND>(form->winId())});
        QCOMPARE(provider.references, 0ul);  // released once raised
    }

  private slots:
    void init() {
        raised.clear();
        providersAskedFor.clear();
        timesFound = 0;
        provider.references = 0;
    }
    void cleanup() {
        probe.reset();
        form.reset();
    }

    void calculateRaisesTheResults() {
        Start(RecordingFunctions);
        p().Combo1()->setCurrentIndex(1);  // Киловат
        QTest::keyClicks(p().Text1(), "2");
        QCoreApplication::processEvents();
        QCOMPARE(timesFound, 0);  // nothing to say yet: the library is not even looked for
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        CheckTheOneNotification("2000 ват; 0.002 мгват; 2.72 К.С");
        QCOMPARE(timesFound, 1);

        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCOMPARE(raised.size(), std::size_t{2});  // each click has them said again
        QCOMPARE(raised[1].text, "2000 ват; 0.002 мгват; 2.72 К.С");
        QCOMPARE(timesFound, 1);  // the functions are found once
    }

    void noResultRaisesNothing_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("input");
        QTest::newRow("not a number") << 0 << "abc";
        QTest::newRow("a separator") << 4 << "5";
        QTest::newRow("no input") << 1 << "";
    }
    void noResultRaisesNothing() {
        QFETCH(int, unit);
        QFETCH(QString, input);
        Start(RecordingFunctions);
        p().Combo1()->setCurrentIndex(unit);
        QTest::keyClicks(p().Text1(), input);
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(raised.size(), std::size_t{0});
        QVERIFY(providersAskedFor.empty());
    }

    void newUnitInAutomaticModeRaisesItsResults() {
        Start(RecordingFunctions);
        QTest::keyClicks(p().Text1(), "12");
        p().Combo1()->setCurrentIndex(0);  // Ват
        p().Check1()->click();
        QCoreApplication::processEvents();
        QCOMPARE(raised.size(), std::size_t{0});      // switching auto mode on calculates nothing
        QTest::keyClick(p().Combo1(), Qt::Key_Down);  // Киловат
        QCOMPARE(raised.size(), std::size_t{0});      // once the unit has been told, not before
        QTRY_COMPARE(raised.size(), std::size_t{1});
        CheckTheOneNotification("12000 ват; 0.012 мгват; 16.32 К.С");
    }

    void quickKeysInAutomaticModeRaiseTheResultsOnce() {
        Start(RecordingFunctions);
        p().Combo1()->setCurrentIndex(1);  // Киловат
        p().Check1()->click();
        QCoreApplication::processEvents();
        auto* announcer = form->findChild<ResultsAnnouncer*>();
        QVERIFY(announcer != nullptr);
        auto* clock = new ManualTimer;
        announcer->SetTimer(clock);
        // Three keys, each a little less than a pause after the one before.
        constexpr std::chrono::milliseconds kPause = ResultsAnnouncer::kTypingPause;
        for (char key : {'1', '2', '5'}) {
            QTest::keyClick(p().Text1(), key);
            clock->Pass(kPause - std::chrono::milliseconds{1});
        }
        QCOMPARE(p().Res()[0]->text(), "125000 ват");  // calculated at each key
        QCOMPARE(raised.size(), std::size_t{0});
        clock->Pass(std::chrono::milliseconds{1});  // the typing pauses
        CheckTheOneNotification("125000 ват; 0.125 мгват; 170 К.С");
        clock->Pass(10 * kPause);  // and nothing else waits
        QCoreApplication::processEvents();
        QCOMPARE(raised.size(), std::size_t{1});
    }

    // Without UiaRaiseNotificationEvent nothing is said, and no element is asked for in vain.
    void aSystemWithoutNotificationsSaysNothing() {
        Start(FunctionsWithoutNotifications);
        p().Combo1()->setCurrentIndex(1);
        QTest::keyClicks(p().Text1(), "2");
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCOMPARE(timesFound, 1);
        QCOMPARE(raised.size(), std::size_t{0});
        QVERIFY(providersAskedFor.empty());
        QCOMPARE(p().Res()[0]->text(), "2000 ват");
    }

    // The system's functions come from its own uiautomationcore.dll, where it has them: the
    // element for a window, which every Windows and Wine has; the notification, from Windows 10
    // version 1709 and Wine 10 on. (A 32-bit program on 64-bit Windows has its system folder
    // redirected: only the Windows folder is compared.)
    void systemFunctionsComeFromTheSystemsLibrary() {
        const NotificationFunctions found = SystemNotificationFunctions();
        QVERIFY(found.hostProvider != nullptr);
        wchar_t windows[MAX_PATH] = {};
        QVERIFY(GetWindowsDirectoryW(windows, MAX_PATH) > 0);
        for (void* function :
             {reinterpret_cast<void*>(found.hostProvider), reinterpret_cast<void*>(found.raise)}) {
            if (function == nullptr) continue;
            HMODULE module = nullptr;
            QVERIFY(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                       static_cast<LPCWSTR>(function), &module));
            wchar_t path[MAX_PATH] = {};
            QVERIFY(GetModuleFileNameW(module, path, MAX_PATH) > 0);
            const QString from = QString::fromWCharArray(path).toLower();
            QVERIFY2(from.startsWith(QString::fromWCharArray(windows).toLower() + "\\") &&
                         from.endsWith("\\uiautomationcore.dll"),
                     qPrintable(from));
        }
    }
};

QTEST_MAIN(ResultsNotificationTest)
#include "results_notification_test.moc"
