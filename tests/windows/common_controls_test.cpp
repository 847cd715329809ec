// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start routine registers the common control classes through the system's
// InitCommonControlsEx, found at run time; neither a refusal nor a missing function is a reason
// to stop, and a library of the same name beside the program is never taken for it. The record
// it passes is checked where the system receives it: Wine traces the classes of each call
// whose record it accepts (start_routine_trace_test.sh).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common_controls_windows.h"

namespace {

int refusals = 0;

BOOL WINAPI RefusingInitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    ++refusals;
    return FALSE;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::wstring FileOfModuleHolding(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCWSTR>(address), &module))
        return {};
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

TEST(CommonControls, CallsTheFunctionOnceAndGoesOnWhenItRefuses) {
    refusals = 0;
    EXPECT_TRUE(InitialiseCommonControlsWith(RefusingInitCommonControlsEx));
    EXPECT_EQ(refusals, 1);
}

TEST(CommonControls, PassesOverAMissingFunction) {
    EXPECT_FALSE(InitialiseCommonControlsWith(nullptr));
}

// A comctl32.dll planted in the program's folder, which is also the current folder here, is
// not the one used: the function comes from the system's library. (This test runs with Wine
// told to prefer a native library of that name where it finds one.)
TEST(CommonControls, TakesTheSystemsLibraryNotOnePlantedBesideTheProgram) {
    wchar_t self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    const std::wstring folder = FolderOf(self);
    const std::wstring planted = folder + L"\\comctl32.dll";
    ASSERT_TRUE(CopyFileW((folder + L"\\fake_comctl32.dll").c_str(), planted.c_str(), FALSE));
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));

    InitCommonControlsExFunction found = SystemInitCommonControlsEx();
    ASSERT_NE(found, nullptr);
    const std::wstring from = FileOfModuleHolding(reinterpret_cast<const void*>(found));
    wchar_t windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
    EXPECT_EQ(_wcsnicmp(from.c_str(), windows, wcslen(windows)), 0)
        << "InitCommonControlsEx came from outside the system: "
        << std::string(from.begin(), from.end());
    EXPECT_NE(_wcsicmp(from.c_str(), planted.c_str()), 0);
    EXPECT_TRUE(InitialiseCommonControlsWith(found));
    DeleteFileW(planted.c_str());
}

}  // namespace
