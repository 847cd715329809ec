#pragma once

// Registers the common control classes through InitCommonControlsEx of `library`, loaded at run
// time, so that a system without the library or the function still starts. Returns whether
// the function was found and called; its own result is not used.
bool InitialiseCommonControlsFrom(const wchar_t* library);
