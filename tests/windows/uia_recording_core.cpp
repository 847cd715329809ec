// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A UI Automation core of the tests' own, put in the place of the system's uiautomationcore.dll
// in a Wine prefix made for one test. The program hands the core what a screen reader's client
// reaches: the provider of each window's root, asked for with WM_GETOBJECT, and every event it
// raises. This core keeps the roots for the test and writes each event down, as the client would
// receive it, together with the element it is about. It tells the program that a client is
// listening, as Windows does while a screen reader runs, so that events are raised at all.
#include <windows.h>

#include <ole2.h>
// UI Automation's declarations as the Qt the program is built with has them, so that both
// sides read the same interfaces. (MinGW-w64's lack the patterns' interfaces.)
#include <QtGui/private/uiatypes_p.h>

#include <QtGui/private/uiacontroltypeids_p.h>
#include <QtGui/private/uiaeventids_p.h>
#include <QtGui/private/uiapatternids_p.h>
#include <QtGui/private/uiapropertyids_p.h>
#include <QtGui/private/uiaserverinterfaces_p.h>

#include <map>
#include <string>
#include <vector>

#include "uia_recording.h"

namespace {

struct Record {
    std::wstring element;
    std::wstring what;
    std::wstring value;
};

std::vector<Record>& Records() {
    static std::vector<Record> records;
    return records;
}

std::map<HWND, IRawElementProviderSimple*>& Roots() {
    static std::map<HWND, IRawElementProviderSimple*> roots;
    return roots;
}

std::wstring Text(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
            return L"<empty>";
        case VT_BSTR:
            return value.bstrVal != nullptr ? value.bstrVal : L"";
        case VT_I4:
            return std::to_wstring(value.lVal);
        case VT_R8:
            return std::to_wstring(value.dblVal);
        case VT_BOOL:
            return value.boolVal ? L"true" : L"false";
        default:
            return L"<type " + std::to_wstring(value.vt) + L">";
    }
}

std::wstring Property(IRawElementProviderSimple* provider, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED(provider->GetPropertyValue(property, &value))) return L"<failed>";
    std::wstring text = Text(value);
    VariantClear(&value);
    return text;
}

// A property as a client receives it: the provider's own, or, where it gives none, its host's, as
// UI Automation joins a server-side provider to the host provider of its window.
std::wstring JoinedProperty(IRawElementProviderSimple* provider, PROPERTYID property) {
    std::wstring own = Property(provider, property);
    if (own != L"<empty>") return own;
    IRawElementProviderSimple* host = nullptr;
    if (FAILED(provider->get_HostRawElementProvider(&host)) || host == nullptr) return own;
    std::wstring hosts = Property(host, property);
    host->Release();
    return hosts;
}

// The element an event is about, as the tests name it: its automation id, which the program's
// providers make of the object names of the control and its parents; an element with none, such
// as a row of a list, by its type and name.
std::wstring ElementOf(IRawElementProviderSimple* provider) {
    if (provider == nullptr) return L"<none>";
    const std::wstring id = JoinedProperty(provider, UIA_AutomationIdPropertyId);
    if (!id.empty() && id != L"<empty>") return id;
    return L"<type " + JoinedProperty(provider, UIA_ControlTypePropertyId) + L"> " +
           JoinedProperty(provider, UIA_NamePropertyId);
}

// What UiaHostProviderFromHwnd gives: the element of a window as the system itself sees it,
// which a program's own root provider may name as its host.
class HostProvider : public IRawElementProviderSimple {
  public:
    explicit HostProvider(HWND window) : window(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IRawElementProviderSimple) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&references);
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        *options = ProviderOptions_ClientSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        *pattern = nullptr;
        return S_OK;
    }
    // Named so that an event raised on it says whose window it is.
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
        VariantInit(value);
        if (property != UIA_AutomationIdPropertyId) return S_OK;
        wchar_t title[256] = {};
        GetWindowTextW(window, title, 256);
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString((std::wstring(L"window ") + title).c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        *host = nullptr;
        return S_OK;
    }

  private:
    virtual ~HostProvider() = default;

    HWND window;
    LONG references = 1;
};

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND window, WPARAM, LPARAM object,
                                IRawElementProviderSimple* provider) {
    if (object != kUiaRootObjectId || provider == nullptr) return 0;
    provider->AddRef();
    IRawElementProviderSimple*& root = Roots()[window];
    if (root != nullptr) root->Release();
    root = provider;
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider) {
    if (provider == nullptr) return E_INVALIDARG;
    *provider = IsWindow(window) ? new HostProvider(window) : nullptr;
    return *provider != nullptr ? S_OK : E_INVALIDARG;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, PROPERTYID property,
                                           VARIANT, VARIANT value) {
    Records().push_back(
        {ElementOf(provider), L"property " + std::to_wstring(property), Text(value)});
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID event) {
    Records().push_back({ElementOf(provider), L"event " + std::to_wstring(event), L""});
    return S_OK;
}

// Present since Windows 10 version 1709.
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing,
                              BSTR text, BSTR activity) {
    Records().push_back({ElementOf(provider),
                         L"notification " + std::to_wstring(kind) + L" " +
                             std::to_wstring(processing) + L" " +
                             (activity != nullptr ? activity : L""),
                         text != nullptr ? text : L""});
    return S_OK;
}

// Present since Windows 8.
__declspec(dllexport) HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple* provider) {
    Records().push_back({ElementOf(provider), L"disconnected", L""});
    return S_OK;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() { return TRUE; }

__declspec(dllexport) IRawElementProviderSimple* __cdecl RecordedRoot(HWND window) {
    const auto found = Roots().find(window);
    if (found == Roots().end()) return nullptr;
    found->second->AddRef();
    return found->second;
}

__declspec(dllexport) void __cdecl VisitRecords(RecordVisitor visit, void* context) {
    for (const Record& record : Records())
        visit(record.element.c_str(), record.what.c_str(), record.value.c_str(), context);
}

__declspec(dllexport) void __cdecl ForgetRecords() { Records().clear(); }

}  // extern "C"
