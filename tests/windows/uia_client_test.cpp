// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as shipped, read from another process by the system's UI Automation client, as a
// screen reader reads it: its window through the flat client calls and, where the system has
// it, every control by its type and name through the COM client, found by a search and by a
// walk through the tree. (Wine 10's client takes event handlers, but passes on none of the
// events the program raises, so the events are read in the program's own process, by
// ui_automation_test.)
//   uia_client_test MERABOR_EXE [--gtest_filter=...]
#include <gtest/gtest.h>
#include <windows.h>

#include <uiautomationclient.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "uia_client.h"

namespace {

std::wstring programFile;

// A control as a screen reader names it: its type and its name.
struct Control {
    CONTROLTYPEID type;
    std::wstring name;
    bool operator==(const Control&) const = default;
};

void PrintTo(const Control& control, std::ostream* out) {
    std::string name;
    for (wchar_t c : control.name) name += c < 128 ? static_cast<char>(c) : '?';
    *out << "{" << control.type << ", \"" << name << "\" (" << control.name.size() << ")}";
}

// The controls of the window with no unit chosen yet, as the window's table has them.
const std::vector<Control> kControls = {
    {UIA_EditControlTypeId, L"Стойност"},
    {UIA_ComboBoxControlTypeId, L"Мерна единица"},
    {UIA_EditControlTypeId, L"Резултат 1"},
    {UIA_CheckBoxControlTypeId, L"Автоматично изчисляване"},
    {UIA_ButtonControlTypeId, L"Изчисли"},
    {UIA_EditControlTypeId, L"Резултат 2"},
    {UIA_ButtonControlTypeId, L"Изход"},
    {UIA_ButtonControlTypeId, L"За Автора"},
    {UIA_EditControlTypeId, L"Резултат 3"},
    {UIA_EditControlTypeId, L"Резултат 4"},
    {UIA_StatusBarControlTypeId, L"Лента на състоянието"},
    {UIA_TextControlTypeId, L""},  // the status panel, which names the unit, none yet
    {UIA_EditControlTypeId, L"Резултат 5"},
    {UIA_SpinnerControlTypeId, L"Превъртане на мерните единици"},
};

// Each expected control is found exactly once among `found`.
void ExpectEveryControlOnce(const std::vector<Control>& found) {
    for (const Control& control : kControls) {
        EXPECT_EQ(std::count(found.begin(), found.end(), control), 1)
            << ::testing::PrintToString(control);
    }
}

// The program, started as a user starts it, with its window found by its process and title.
class StartedProgram {
  public:
    StartedProgram() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + programFile + L"\"";
        if (!CreateProcessW(programFile.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
            return;
        WaitForInputIdle(process.hProcess, 30000);
        for (int attempt = 0; attempt < 300 && window == nullptr; ++attempt) {
            EnumWindows(TakeOwnWindow, reinterpret_cast<LPARAM>(this));
            if (window == nullptr) Sleep(100);
        }
    }
    // Closed as its close box closes it, which ends the program as "Изход" does.
    ~StartedProgram() {
        if (process.hProcess == nullptr) return;
        if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the program did not end";
            TerminateProcess(process.hProcess, 1);
        } else {
            DWORD code = 1;
            GetExitCodeProcess(process.hProcess, &code);
            EXPECT_EQ(code, 0u);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    PROCESS_INFORMATION process{};
    HWND window = nullptr;

  private:
    static BOOL CALLBACK TakeOwnWindow(HWND candidate, LPARAM self) {
        auto* program = reinterpret_cast<StartedProgram*>(self);
        DWORD owner = 0;
        GetWindowThreadProcessId(candidate, &owner);
        wchar_t title[64] = {};
        GetWindowTextW(candidate, title, 64);
        if (owner != program->process.dwProcessId || !IsWindowVisible(candidate) ||
            std::wstring(title) != L"Мерабор за мерни единици")
            return TRUE;
        program->window = candidate;
        return FALSE;
    }
};

// The flat client calls of the system's uiautomationcore.dll.
struct FlatClient {
    FlatClient() {
        HMODULE core =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (core == nullptr) return;
        nodeFromHandle = Find<UiaNodeFromHandleFunction>(core, "UiaNodeFromHandle");
        getPropertyValue = Find<UiaGetPropertyValueFunction>(core, "UiaGetPropertyValue");
        nodeRelease = Find<UiaNodeReleaseFunction>(core, "UiaNodeRelease");
    }
    bool Complete() const { return nodeFromHandle && getPropertyValue && nodeRelease; }

    Control Read(HUIANODE node) const {
        Control control{0, L"<unread>"};
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(getPropertyValue(node, UIA_ControlTypePropertyId, &value)) &&
            value.vt == VT_I4)
            control.type = value.lVal;
        VariantClear(&value);
        if (SUCCEEDED(getPropertyValue(node, UIA_NamePropertyId, &value)) && value.vt == VT_BSTR)
            control.name = value.bstrVal != nullptr ? value.bstrVal : L"";
        VariantClear(&value);
        return control;
    }

    template <typename Function>
    static Function Find(HMODULE core, const char* name) {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(core, name)));
    }

    UiaNodeFromHandleFunction nodeFromHandle = nullptr;
    UiaGetPropertyValueFunction getPropertyValue = nullptr;
    UiaNodeReleaseFunction nodeRelease = nullptr;
};

// The window, reached from its handle in another process, reads as the program's window. (Wine
// 8's flat client goes no further: navigating from it to the controls, it waits for ever on
// the program's providers, which take their calls in the program's own thread.)
TEST(FlatClient, ReadsTheWindowByTypeAndName) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    const FlatClient client;
    ASSERT_TRUE(client.Complete()) << "the system's UI Automation core lacks the client calls";
    StartedProgram program;
    ASSERT_NE(program.window, nullptr) << "the window did not appear";
    HUIANODE root = nullptr;
    ASSERT_TRUE(SUCCEEDED(client.nodeFromHandle(program.window, &root)) && root != nullptr);
    EXPECT_EQ(client.Read(root), (Control{UIA_WindowControlTypeId, L"Мерабор за мерни единици"}));
    client.nodeRelease(root);
    CoUninitialize();
}

template <typename Interface>
struct Released {
    ~Released() {
        if (p != nullptr) p->Release();
    }
    Interface* operator->() const { return p; }
    Interface* p = nullptr;
};

Control Read(IUIAutomationElement* element) {
    Control control{0, L"<unread>"};
    element->get_CurrentControlType(&control.type);
    BSTR name = nullptr;
    if (SUCCEEDED(element->get_CurrentName(&name))) control.name = name != nullptr ? name : L"";
    SysFreeString(name);
    return control;
}

class ComClient : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        ASSERT_TRUE(
            SUCCEEDED(CoCreateInstance(kCuiAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                       kIidUiAutomation, reinterpret_cast<void**>(&automation.p))))
            << "the system has no UI Automation COM client";
        ASSERT_NE(program.window, nullptr) << "the window did not appear";
        ASSERT_TRUE(SUCCEEDED(automation->ElementFromHandle(program.window, &window.p)) &&
                    window.p != nullptr);
    }

    StartedProgram program;
    Released<IUIAutomation> automation;
    Released<IUIAutomationElement> window;
};

TEST_F(ComClient, FindsEveryControlByTypeAndName) {
    EXPECT_EQ(Read(window.p), (Control{UIA_WindowControlTypeId, L"Мерабор за мерни единици"}));
    Released<IUIAutomationCondition> everything;
    ASSERT_TRUE(SUCCEEDED(automation->CreateTrueCondition(&everything.p)));
    Released<IUIAutomationElementArray> descendants;
    ASSERT_TRUE(SUCCEEDED(window->FindAll(UiaTreeScope_Descendants, everything.p, &descendants.p)));
    int count = 0;
    descendants->get_Length(&count);
    std::vector<Control> found;
    for (int i = 0; i < count; ++i) {
        Released<IUIAutomationElement> element;
        if (SUCCEEDED(descendants->GetElement(i, &element.p))) found.push_back(Read(element.p));
    }
    ExpectEveryControlOnce(found);
}

// A walker over every element reaches the same controls, child by child.
TEST_F(ComClient, WalksTheTreeToEveryControl) {
    Released<IUIAutomationCondition> everything;
    ASSERT_TRUE(SUCCEEDED(automation->CreateTrueCondition(&everything.p)));
    Released<IUIAutomationTreeWalker> walker;
    ASSERT_TRUE(SUCCEEDED(automation->CreateTreeWalker(everything.p, &walker.p)));
    std::vector<Control> found;
    std::vector<IUIAutomationElement*> parents{window.p};
    window->AddRef();
    while (!parents.empty()) {
        IUIAutomationElement* parent = parents.back();
        parents.pop_back();
        IUIAutomationElement* child = nullptr;
        walker->GetFirstChildElement(parent, &child);
        parent->Release();
        while (child != nullptr) {
            found.push_back(Read(child));
            child->AddRef();
            parents.push_back(child);
            IUIAutomationElement* next = nullptr;
            walker->GetNextSiblingElement(child, &next);
            child->Release();
            child = next;
        }
    }
    ExpectEveryControlOnce(found);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The program's file, in the wide characters Windows gives it: its folder may be Cyrillic.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (argc != 2 || count < 2) {
        fprintf(stderr, "usage: uia_client_test MERABOR_EXE [--gtest options]\n");
        return 2;
    }
    programFile = arguments[1];
    LocalFree(arguments);
    return RUN_ALL_TESTS();
}
