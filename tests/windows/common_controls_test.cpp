// The start routine registers the common control classes through InitCommonControlsEx, found
// at run time, with the record {8, 0x200}; a missing library or function is no reason to stop.
#include <gtest/gtest.h>
#include <windows.h>

#include "common_controls_windows.h"

namespace {

TEST(CommonControls, CallsTheFunctionOnceWithTheRecord) {
    EXPECT_TRUE(InitialiseCommonControlsFrom(L"fake_comctl32.dll"));
    HMODULE fake = GetModuleHandleW(L"fake_comctl32.dll");
    ASSERT_NE(fake, nullptr) << "the library was not loaded";
    using Recorded = int (*)(DWORD*, DWORD*);
    auto recorded =
        reinterpret_cast<Recorded>(reinterpret_cast<void*>(GetProcAddress(fake, "RecordedCalls")));
    ASSERT_NE(recorded, nullptr);
    DWORD size = 0;
    DWORD classes = 0;
    EXPECT_EQ(recorded(&size, &classes), 1);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(classes, 0x200u);  // the extended combo box classes
}

// The start routine's own call, to the system's library.
TEST(CommonControls, FindsAndCallsTheFunctionOfTheSystem) {
    EXPECT_TRUE(InitialiseCommonControlsFrom(L"comctl32.dll"));
}

TEST(CommonControls, PassesOverAMissingLibraryOrFunction) {
    EXPECT_FALSE(InitialiseCommonControlsFrom(L"no-such-library.dll"));
    EXPECT_FALSE(InitialiseCommonControlsFrom(L"kernel32.dll"));  // has no such function
}

}  // namespace
