// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <uiautomationcore.h>  // not uiautomation.h, whose C API does not compile as C++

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

// UiaRaiseNotificationEvent and UiaHostProviderFromHwnd, as uiautomationcore.dll exports them.
using RaiseNotificationFunction = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind,
                                                   int processing, BSTR displayString,
                                                   BSTR activityId);
using HostProviderFromHwndFunction = HRESULT(WINAPI*)(HWND window,
                                                      IRawElementProviderSimple** provider);

struct NotificationFunctions {
    RaiseNotificationFunction raise = nullptr;
    HostProviderFromHwndFunction hostProvider = nullptr;
};

// The kind, the processing and the activity id the results are raised with.
inline constexpr int kResultsNotificationKind = kNotificationKindActionCompleted;
inline constexpr int kResultsNotificationProcessing = kNotificationProcessingMostRecent;
inline constexpr const wchar_t* kResultsActivityId = L"Merabor.Results";

// The system's functions, from uiautomationcore.dll in the system folder, loaded at run time:
// each is missing (null) where the system has none. UiaRaiseNotificationEvent came with
// Windows 10 version 1709; Wine 8 has not got it.
NotificationFunctions SystemNotificationFunctions();

// From then on, each announcement of `form` is raised through the functions that `find` gives,
// asked for once, at the first announcement (so that a program that says nothing never loads
// the library). Where a function is missing nothing is said.
void NotifyAnnouncedResultsThrough(Form1& form, NotificationFunctions (*find)());

// Raises `message` as a notification on the window `window`'s UI Automation element; returns
// whether it was raised.
bool RaiseResultsNotification(const NotificationFunctions& functions, HWND window,
                              const wchar_t* message);
