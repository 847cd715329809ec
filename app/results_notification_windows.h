// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <uiautomationcore.h>  // not uiautomation.h, whose C API does not compile as C++

#include "notification_provider_windows.h"

class Form1;

// What uiautomationcore.h of Windows 10 version 1709 has for notifications and MinGW-w64's
// headers lack.
enum NotificationKindValue : int {
    kNotificationKindItemAdded = 0,
    kNotificationKindItemRemoved = 1,
    kNotificationKindActionCompleted = 2,
    kNotificationKindActionAborted = 3,
    kNotificationKindOther = 4,
};
enum NotificationProcessingValue : int {
    kNotificationProcessingImportantAll = 0,
    kNotificationProcessingImportantMostRecent = 1,
    kNotificationProcessingAll = 2,
    kNotificationProcessingMostRecent = 3,
    kNotificationProcessingCurrentThenMostRecent = 4,
};

// The functions of uiautomationcore.dll the announcement uses, as it exports them.
using RaiseNotificationFunction = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind,
                                                   int processing, BSTR displayString,
                                                   BSTR activityId);
using ClientsAreListeningFunction = BOOL(WINAPI*)();
using DisconnectProviderFunction = HRESULT(WINAPI*)(IRawElementProviderSimple* provider);

struct NotificationFunctions {
    RaiseNotificationFunction raise = nullptr;                  // UiaRaiseNotificationEvent
    HostProviderFromHwndFunction hostProvider = nullptr;        // UiaHostProviderFromHwnd
    ClientsAreListeningFunction clientsAreListening = nullptr;  // UiaClientsAreListening
    DisconnectProviderFunction disconnect = nullptr;            // UiaDisconnectProvider
};

// The kind, the processing and the activity id the results are raised with. Queued behind what
// the screen reader is saying, never in its place: in automatic mode the toolkit has just had
// the new unit said (as "important, most recent"), and the results follow it. NVDA cuts its
// speech short for every "most recent" notification, and would never let the unit be heard.
inline constexpr int kResultsNotificationKind = kNotificationKindActionCompleted;
inline constexpr int kResultsNotificationProcessing = kNotificationProcessingAll;
inline constexpr const wchar_t* kResultsActivityId = L"Merabor.Results";

// The system's functions, from uiautomationcore.dll in the system folder, loaded at run time:
// each is missing (null) where the system has none. UiaRaiseNotificationEvent came with
// Windows 10 version 1709, UiaDisconnectProvider with Windows 8; Wine 8 has neither.
NotificationFunctions SystemNotificationFunctions();

// From then on, each announcement of `form` is raised through the functions that `find` gives,
// asked for once, at the first announcement (so that a program that says nothing never loads
// the library), on a NotificationProvider of the window's own, made at the first announcement
// that clients listen to, and disconnected and released when the window goes. Nothing is said
// where a function is missing or while no client listens.
void NotifyAnnouncedResultsThrough(Form1& form, NotificationFunctions (*find)());

// Raises `message` as the results' notification on `provider`; returns whether it was raised.
bool RaiseResultsNotification(const NotificationFunctions& functions,
                              IRawElementProviderSimple* provider, const wchar_t* message);
