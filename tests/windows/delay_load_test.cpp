// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system DLLs that the Windows programs load only when first called (cmake/
// WindowsProgram.cmake): none is loaded before its first call, and the first call, made through
// the import pointer as Qt makes it, loads the DLL and returns from it instead of jumping to
// address 0, as it would if the linker had dropped the stub that loads it.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they build on.
#include <authz.h>
#include <commdlg.h>
#include <d3d11.h>
#include <dxgi.h>
#include <lm.h>
#include <mmsystem.h>
#include <userenv.h>
#include <wtsapi32.h>

#include <functional>
#include <string>

namespace {

struct DelayLoaded {
    const wchar_t* dll;
    std::function<void()> first_call;
};

const DelayLoaded kDelayLoaded[] = {
    {L"winmm.dll", [] { EXPECT_NE(timeGetTime(), 0u); }},
    {L"userenv.dll",
     [] {
         DWORD flags = 0;
         GetProfileType(&flags);
     }},
    {L"comdlg32.dll", [] { EXPECT_EQ(CommDlgExtendedError(), 0u); }},
    {L"netapi32.dll", [] { NetApiBufferFree(nullptr); }},
    {L"wtsapi32.dll", [] { WTSFreeMemory(nullptr); }},
    {L"authz.dll", [] { EXPECT_FALSE(AuthzFreeResourceManager(nullptr)); }},
    {L"dxgi.dll",
     [] {
         IDXGIFactory1* factory = nullptr;
         if (SUCCEEDED(CreateDXGIFactory1(IID_IDXGIFactory1, reinterpret_cast<void**>(&factory))))
             factory->Release();
     }},
    {L"d3d11.dll",
     [] {
         // Only asks whether a device could be made: nothing is created.
         D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_NULL, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                           nullptr, nullptr, nullptr);
     }},
};

std::string Narrow(const wchar_t* text) { return std::string(text, text + wcslen(text)); }

TEST(DelayLoad, EachDllIsLoadedByItsFirstCallAndNotBefore) {
    // All are looked at before any is called: one DLL may load another.
    for (const DelayLoaded& entry : kDelayLoaded)
        EXPECT_EQ(GetModuleHandleW(entry.dll), nullptr)
            << Narrow(entry.dll) << " is loaded before any call";
    for (const DelayLoaded& entry : kDelayLoaded) {
        SCOPED_TRACE(Narrow(entry.dll));
        entry.first_call();
        EXPECT_NE(GetModuleHandleW(entry.dll), nullptr) << "not loaded by its first call";
    }
}

}  // namespace
