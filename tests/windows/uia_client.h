// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader's UI Automation client calls, as far as the client test uses it. The
// MinGW-w64 headers declare the providers' side only; the client's side is declared here from
// the published interfaces. An interface is declared up to the last method the test calls, each
// method in its place in the interface, the ones not called as placeholders that keep it.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

// The flat client calls of uiautomationcore.dll, found at run time. (MinGW-w64's declaration of
// the core's calls does not compile as C++.)
DECLARE_HANDLE(HUIANODE);
using UiaNodeFromHandleFunction = HRESULT(WINAPI*)(HWND, HUIANODE*);
using UiaGetPropertyValueFunction = HRESULT(WINAPI*)(HUIANODE, PROPERTYID, VARIANT*);
using UiaNodeReleaseFunction = BOOL(WINAPI*)(HUIANODE);

// The types of control, as UI Automation numbers them.
enum UiaControlType : CONTROLTYPEID {
    UIA_ButtonControlTypeId = 50000,
    UIA_CheckBoxControlTypeId = 50002,
    UIA_ComboBoxControlTypeId = 50003,
    UIA_EditControlTypeId = 50004,
    UIA_SpinnerControlTypeId = 50016,
    UIA_StatusBarControlTypeId = 50017,
    UIA_TextControlTypeId = 50020,
    UIA_WindowControlTypeId = 50032,
};

// The COM client.
enum UiaTreeScope { UiaTreeScope_Descendants = 4 };

struct IUIAutomationElement;

struct IUIAutomationCondition : IUnknown {};

struct IUIAutomationElementArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement** element) = 0;
};

struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int, IUIAutomationCondition*,
                                                IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, IUIAutomationCondition* condition,
                                              IUIAutomationElementArray** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE Placeholder4() = 0;   // FindFirstBuildCache
    virtual HRESULT STDMETHODCALLTYPE Placeholder5() = 0;   // FindAllBuildCache
    virtual HRESULT STDMETHODCALLTYPE Placeholder6() = 0;   // BuildUpdatedCache
    virtual HRESULT STDMETHODCALLTYPE Placeholder7() = 0;   // GetCurrentPropertyValue
    virtual HRESULT STDMETHODCALLTYPE Placeholder8() = 0;   // GetCurrentPropertyValueEx
    virtual HRESULT STDMETHODCALLTYPE Placeholder9() = 0;   // GetCachedPropertyValue
    virtual HRESULT STDMETHODCALLTYPE Placeholder10() = 0;  // GetCachedPropertyValueEx
    virtual HRESULT STDMETHODCALLTYPE Placeholder11() = 0;  // GetCurrentPatternAs
    virtual HRESULT STDMETHODCALLTYPE Placeholder12() = 0;  // GetCachedPatternAs
    virtual HRESULT STDMETHODCALLTYPE Placeholder13() = 0;  // GetCurrentPattern
    virtual HRESULT STDMETHODCALLTYPE Placeholder14() = 0;  // GetCachedPattern
    virtual HRESULT STDMETHODCALLTYPE Placeholder15() = 0;  // GetCachedParent
    virtual HRESULT STDMETHODCALLTYPE Placeholder16() = 0;  // GetCachedChildren
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(CONTROLTYPEID* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
};

struct IUIAutomationTreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement(IUIAutomationElement*,
                                                       IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(IUIAutomationElement* element,
                                                           IUIAutomationElement** first) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement(IUIAutomationElement*,
                                                          IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(IUIAutomationElement* element,
                                                            IUIAutomationElement** next) = 0;
};

struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Placeholder0() = 0;  // CompareElements
    virtual HRESULT STDMETHODCALLTYPE Placeholder1() = 0;  // CompareRuntimeIds
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement** root) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window,
                                                        IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE Placeholder4() = 0;  // ElementFromPoint
    virtual HRESULT STDMETHODCALLTYPE Placeholder5() = 0;  // GetFocusedElement
    virtual HRESULT STDMETHODCALLTYPE Placeholder6() = 0;  // GetRootElementBuildCache
    virtual HRESULT STDMETHODCALLTYPE Placeholder7() = 0;  // ElementFromHandleBuildCache
    virtual HRESULT STDMETHODCALLTYPE Placeholder8() = 0;  // ElementFromPointBuildCache
    virtual HRESULT STDMETHODCALLTYPE Placeholder9() = 0;  // GetFocusedElementBuildCache
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(IUIAutomationCondition* condition,
                                                       IUIAutomationTreeWalker** walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE Placeholder11() = 0;  // get_ControlViewWalker
    virtual HRESULT STDMETHODCALLTYPE Placeholder12() = 0;  // get_ContentViewWalker
    virtual HRESULT STDMETHODCALLTYPE Placeholder13() = 0;  // get_RawViewWalker
    virtual HRESULT STDMETHODCALLTYPE Placeholder14() = 0;  // get_RawViewCondition
    virtual HRESULT STDMETHODCALLTYPE Placeholder15() = 0;  // get_ControlViewCondition
    virtual HRESULT STDMETHODCALLTYPE Placeholder16() = 0;  // get_ContentViewCondition
    virtual HRESULT STDMETHODCALLTYPE Placeholder17() = 0;  // CreateCacheRequest
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition** condition) = 0;
};

// {ff48dba4-60ef-4201-aa87-54103eef594e}
inline constexpr CLSID kCuiAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
// {30cbe57d-d9d0-452a-ab13-7ac5ac4825ee}
inline constexpr IID kIidUiAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
