// A stand-in for the common controls library that records how InitCommonControlsEx is called.
#include <windows.h>

namespace {

// The record as the caller passes it: its size and the control classes to register.
struct Record {
    DWORD size;
    DWORD classes;
};

int calls = 0;
Record last{};

}  // namespace

extern "C" __declspec(dllexport) BOOL WINAPI InitCommonControlsEx(const Record* record) {
    ++calls;
    last = *record;
    return TRUE;
}

// How often the function was called, and the last record it was given.
extern "C" __declspec(dllexport) int RecordedCalls(DWORD* size, DWORD* classes) {
    *size = last.size;
    *classes = last.classes;
    return calls;
}
