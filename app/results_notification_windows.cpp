// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_notification_windows.h"

#include <oleauto.h>

#include <QObject>
#include <QtGlobal>
#include <optional>
#include <string>

#include "form1.h"
#include "results_notification.h"

namespace {

template <typename Function>
Function Find(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Raises the window's announcements, on a provider of its own that it keeps while the window
// lives: a child of the window, gone with it.
class ResultsNotifier : public QObject {
  public:
    ResultsNotifier(Form1& form, NotificationFunctions (*find)())
        : QObject(&form), form(form), find(find) {
        connect(&form, &Form1::resultsAnnounced, this, &ResultsNotifier::Announce);
    }
    ResultsNotifier(const ResultsNotifier&) = delete;
    ResultsNotifier& operator=(const ResultsNotifier&) = delete;

    ~ResultsNotifier() override { DropProvider(); }

  private:
    void Announce(const QString& message) {
        if (!functions) functions = find();
        // As the toolkit does for its own events: nothing is made or raised for nobody.
        if (functions->raise == nullptr || functions->hostProvider == nullptr ||
            functions->clientsAreListening == nullptr || !functions->clientsAreListening())
            return;
        const auto window = reinterpret_cast<HWND>(form.winId());
        if (provider != nullptr && provider->Window() != window) DropProvider();
        if (provider == nullptr)
            provider = new NotificationProvider(window, functions->hostProvider);
        const std::wstring text = message.toStdWString();
        static_cast<void>(RaiseResultsNotification(*functions, provider, text.c_str()));
    }

    // Clients holding the provider are told it is gone, then this reference goes.
    void DropProvider() {
        if (provider == nullptr) return;
        if (functions && functions->disconnect != nullptr) functions->disconnect(provider);
        provider->Release();
        provider = nullptr;
    }

    Form1& form;
    NotificationFunctions (*find)();
    std::optional<NotificationFunctions> functions;
    NotificationProvider* provider = nullptr;
};

}  // namespace

void NotifyAnnouncedResults(Form1& form) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    NotifyAnnouncedResultsThrough(form, SystemNotificationFunctions);
#else
    // Qt's own Windows bridge raises the announcement as a UI Automation notification: raised
    // here too, it would be said twice.
    static_cast<void>(form);
#endif
}

NotificationFunctions SystemNotificationFunctions() {
    HMODULE library =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) return {};
    return {Find<RaiseNotificationFunction>(library, "UiaRaiseNotificationEvent"),
            Find<HostProviderFromHwndFunction>(library, "UiaHostProviderFromHwnd"),
            Find<ClientsAreListeningFunction>(library, "UiaClientsAreListening"),
            Find<DisconnectProviderFunction>(library, "UiaDisconnectProvider")};
}

void NotifyAnnouncedResultsThrough(Form1& form, NotificationFunctions (*find)()) {
    new ResultsNotifier(form, find);
}

bool RaiseResultsNotification(const NotificationFunctions& functions,
                              IRawElementProviderSimple* provider, const wchar_t* message) {
    if (functions.raise == nullptr || provider == nullptr) return false;
    BSTR displayString = SysAllocString(message);
    BSTR activityId = SysAllocString(kResultsActivityId);
    bool raised = false;
    if (displayString != nullptr && activityId != nullptr) {
        raised =
            SUCCEEDED(functions.raise(provider, kResultsNotificationKind,
                                      kResultsNotificationProcessing, displayString, activityId));
    }
    SysFreeString(activityId);
    SysFreeString(displayString);
    return raised;
}
