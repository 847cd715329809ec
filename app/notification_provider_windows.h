// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <uiautomationcore.h>  // not uiautomation.h, whose C API does not compile as C++

// UiaHostProviderFromHwnd, as uiautomationcore.dll exports it.
using HostProviderFromHwndFunction = HRESULT(WINAPI*)(HWND window,
                                                      IRawElementProviderSimple** provider);

// The element the program raises its own notifications on: a server-side provider of the
// program's own whose host is the window's element as the system sees it, as UI Automation
// expects of a program that raises events for a window (the toolkit's own element for a window
// is made the same way). It adds nothing of its own: its name, type and place are the window's,
// which UI Automation takes from the host. Made with one reference, for the caller; it goes with
// its last reference.
class NotificationProvider final : public IRawElementProviderSimple {
  public:
    NotificationProvider(HWND window, HostProviderFromHwndFunction hostProvider);
    NotificationProvider(const NotificationProvider&) = delete;
    NotificationProvider& operator=(const NotificationProvider&) = delete;

    HWND Window() const { return window; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

  private:
    ~NotificationProvider() = default;

    HWND window;
    HostProviderFromHwndFunction hostProvider;
    LONG references = 1;
};
