// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_notification_windows.h"

#include <oleauto.h>

#include <QtGlobal>
#include <optional>
#include <string>

#include "form1.h"
#include "results_notification.h"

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
    return {reinterpret_cast<RaiseNotificationFunction>(
                reinterpret_cast<void*>(GetProcAddress(library, "UiaRaiseNotificationEvent"))),
            reinterpret_cast<HostProviderFromHwndFunction>(
                reinterpret_cast<void*>(GetProcAddress(library, "UiaHostProviderFromHwnd")))};
}

void NotifyAnnouncedResultsThrough(Form1& form, NotificationFunctions (*find)()) {
    QObject::connect(&form, &Form1::resultsAnnounced, &form,
                     [&form, find, functions = std::optional<NotificationFunctions>()](
                         const QString& message) mutable {
                         if (!functions) functions = find();
                         const std::wstring text = message.toStdWString();
                         static_cast<void>(RaiseResultsNotification(
                             *functions, reinterpret_cast<HWND>(form.winId()), text.c_str()));
                     });
}

// The window's own element, which a screen reader knows as the foreground window's: the host
// provider UI Automation makes for its HWND, to which it joins the element Qt gives for it.
bool RaiseResultsNotification(const NotificationFunctions& functions, HWND window,
                              const wchar_t* message) {
    if (functions.raise == nullptr || functions.hostProvider == nullptr) return false;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(functions.hostProvider(window, &provider)) || provider == nullptr) return false;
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
    provider->Release();
    return raised;
}
