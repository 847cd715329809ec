// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results the window announces are raised as UI Automation notifications, through the
// functions handed in (here recording ones, as the system's are found at run time): the message
// the window announces, exactly, as an action completed that waits its turn behind what is being
// said, at the moments the window announces (after "Изчисли"; in automatic mode after a new unit
// and once typing pauses), and nothing for no result. They are raised on a server-side provider
// of the program's own whose host is the window's element, kept while the window lives and let
// go with it; and only while clients listen. Where the system has no such function, nothing is
// said and nothing fails.
#include <windows.h>

#include <oleauto.h>

#include <vector>

#include "form1_probe.h"
#include "manual_announcement_timer.h"
#include "results_announcer.h"
#include "results_notification_windows.h"

namespace {

// A host provider that counts the references held to it, as UiaHostProviderFromHwnd would hand
// one.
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
    IRawElementProviderSimple* provider;  // held here, with a reference of its own
    int options;                          // the provider's options, as it gives them
    IRawElementProviderSimple* host;      // and its host
    int kind;
    int processing;
    QString text;
    QString activityId;
    bool stringsAreBstrs;  // each string's length prefix matches it
};

FakeProvider provider;
std::vector<HWND> providersAskedFor;
std::vector<Notification> raised;
std::vector<IRawElementProviderSimple*> disconnected;
int timesFound = 0;
bool clientsListening = true;

bool IsBstr(BSTR text) { return text != nullptr && SysStringLen(text) == wcslen(text); }

HRESULT WINAPI RecordingRaiseNotification(IRawElementProviderSimple* on, int kind, int processing,
                                          BSTR displayString, BSTR activityId) {
    on->AddRef();
    ProviderOptions options = ProviderOptions_ClientSideProvider;
    on->get_ProviderOptions(&options);
    IRawElementProviderSimple* host = nullptr;
    on->get_HostRawElementProvider(&host);
    if (host != nullptr) host->Release();  // compared by identity only
    raised.push_back({on, options, host, kind, processing, QString::fromWCharArray(displayString),
                      QString::fromWCharArray(activityId),
                      IsBstr(displayString) && IsBstr(activityId)});
    return S_OK;
}

BOOL WINAPI RecordingClientsAreListening() { return clientsListening ? TRUE : FALSE; }

HRESULT WINAPI RecordingDisconnect(IRawElementProviderSimple* gone) {
    disconnected.push_back(gone);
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
    return {RecordingRaiseNotification, RecordingHostProvider, RecordingClientsAreListening,
            RecordingDisconnect};
}

// A system without UiaRaiseNotificationEvent (Windows before 10 version 1709) and, like Wine 8,
// without UiaDisconnectProvider.
NotificationFunctions FunctionsWithoutNotifications() {
    ++timesFound;
    return {nullptr, RecordingHostProvider, RecordingClientsAreListening, nullptr};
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

    // 2 kilowatts calculated with "Изчисли".
    void CalculateTwoKilowatts() {
        p().Combo1()->setCurrentIndex(1);  // Киловат
        QTest::keyClicks(p().Text1(), "2");
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
    }

    void CloseTheWindow() {
        probe.reset();
        form.reset();
    }

    // The one notification raised, with the results `text`, on a server-side provider of the
    // program's own whose host is the window's element.
    void CheckTheOneNotification(const QString& text) {
        QCOMPARE(raised.size(), std::size_t{1});
        QCOMPARE(raised[0].text, text);
        QCOMPARE(raised[0].kind, 2);        // NotificationKind_ActionCompleted
        QCOMPARE(raised[0].processing, 2);  // NotificationProcessing_All: after what is said
        QCOMPARE(raised[0].activityId, "Merabor.Results");
        QVERIFY(raised[0].stringsAreBstrs);
        QVERIFY(raised[0].provider != static_cast<IRawElementProviderSimple*>(&provider));
        QCOMPARE(raised[0].options,
                 ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        QCOMPARE(raised[0].host, static_cast<IRawElementProviderSimple*>(&provider));
        QCOMPARE(providersAskedFor, std::vector<HWND>{reinterpret_cast<HWND>(form->winId())});
        QCOMPARE(provider.references, 0ul);  // the host, handed over, is let go by the caller
    }

    // Lets go of what the recording functions held of each raised provider.
    static void ReleaseRaised() {
        for (Notification& notification : raised) notification.provider->Release();
        raised.clear();
    }

  private slots:
    void init() {
        raised.clear();
        providersAskedFor.clear();
        disconnected.clear();
        timesFound = 0;
        clientsListening = true;
        provider.references = 0;
    }
    void cleanup() {
        CloseTheWindow();
        ReleaseRaised();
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
        QCOMPARE(raised[1].provider, raised[0].provider);  // by the same provider
        QCOMPARE(timesFound, 1);                           // the functions are found once
    }

    // The provider lives as long as the window: when it goes, clients are told so, and the
    // program lets go of it. What the recording functions still hold is then its last
    // reference, so releasing that one ends it.
    void theProviderGoesWithTheWindow() {
        Start(RecordingFunctions);
        CalculateTwoKilowatts();
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        QCOMPARE(raised.size(), std::size_t{2});
        IRawElementProviderSimple* made = raised[0].provider;
        QVERIFY(disconnected.empty());
        CloseTheWindow();
        QCOMPARE(disconnected, std::vector<IRawElementProviderSimple*>{made});
        raised.clear();  // both hold the same provider, with a reference each
        made->Release();
        QCOMPARE(made->Release(), 0ul);
    }

    // As the toolkit does, nothing is raised, and no provider made, while no client listens.
    void nothingIsRaisedWhileNoClientListens() {
        clientsListening = false;
        Start(RecordingFunctions);
        CalculateTwoKilowatts();
        QCOMPARE(timesFound, 1);
        QCOMPARE(raised.size(), std::size_t{0});
        QVERIFY(providersAskedFor.empty());
        clientsListening = true;  // a screen reader starts
        QTest::mouseClick(p().Command1(), Qt::LeftButton);
        CheckTheOneNotification("2000 ват; 0.002 мгват; 2.72 К.С");
        CloseTheWindow();
        QCOMPARE(disconnected.size(), std::size_t{1});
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
        CalculateTwoKilowatts();
        QCOMPARE(timesFound, 1);
        QCOMPARE(raised.size(), std::size_t{0});
        QVERIFY(providersAskedFor.empty());
        QCOMPARE(p().Res()[0]->text(), "2000 ват");
        CloseTheWindow();  // with no provider made, none to let go of
        QVERIFY(disconnected.empty());
    }

    // The system's functions come from its own uiautomationcore.dll, where it has them: the
    // element for a window, which every Windows and Wine has; the notification, from Windows 10
    // version 1709 and Wine 10 on. (A 32-bit program on 64-bit Windows has its system folder
    // redirected: only the Windows folder is compared.)
    void systemFunctionsComeFromTheSystemsLibrary() {
        const NotificationFunctions found = SystemNotificationFunctions();
        QVERIFY(found.hostProvider != nullptr);
        QVERIFY(found.clientsAreListening != nullptr);
        wchar_t windows[MAX_PATH] = {};
        QVERIFY(GetWindowsDirectoryW(windows, MAX_PATH) > 0);
        for (void* function :
             {reinterpret_cast<void*>(found.hostProvider), reinterpret_cast<void*>(found.raise),
              reinterpret_cast<void*>(found.clientsAreListening),
              reinterpret_cast<void*>(found.disconnect)}) {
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
