// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification_provider_windows.h"

NotificationProvider::NotificationProvider(HWND window, HostProviderFromHwndFunction hostProvider)
    : window(window), hostProvider(hostProvider) {}

HRESULT STDMETHODCALLTYPE NotificationProvider::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_INVALIDARG;
    if (iid == IID_IUnknown || iid == IID_IRawElementProviderSimple) {
        *object = static_cast<IRawElementProviderSimple*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE NotificationProvider::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG STDMETHODCALLTYPE NotificationProvider::Release() {
    const LONG left = InterlockedDecrement(&references);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// Called on the window's own thread, as the toolkit's providers are.
HRESULT STDMETHODCALLTYPE NotificationProvider::get_ProviderOptions(ProviderOptions* options) {
    if (options == nullptr) return E_INVALIDARG;
    *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                            ProviderOptions_UseComThreading);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NotificationProvider::GetPatternProvider(PATTERNID, IUnknown** provider) {
    if (provider == nullptr) return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

// Nothing of its own: an empty value has UI Automation take the host's.
HRESULT STDMETHODCALLTYPE NotificationProvider::GetPropertyValue(PROPERTYID, VARIANT* value) {
    if (value == nullptr) return E_INVALIDARG;
    VariantInit(value);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE
NotificationProvider::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    if (host == nullptr) return E_INVALIDARG;
    *host = nullptr;
    // A window gone has no host: nothing to give, and nothing failed.
    if (hostProvider == nullptr || FAILED(hostProvider(window, host))) *host = nullptr;
    return S_OK;
}
