// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a text field of a Windows file's version block, as Windows reads it (in the language
// the block lists first), in UTF-8: what the file's properties show as its product name,
// maker and the like. Fails if the file has no such field.
//   version_text FILE FIELD
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) {
        std::fputs("usage: version_text FILE FIELD\n", stderr);
        return 2;
    }
    const std::wstring file = arguments[1];
    const std::wstring field = arguments[2];
    LocalFree(arguments);
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    std::vector<BYTE> block(size);
    void* translation = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &translation, &length) ||
        length < 4) {
        std::fputs("the file has no version block\n", stderr);
        return 1;
    }
    const auto* language = static_cast<const WORD*>(translation);
    wchar_t path[64];
    std::swprintf(path, 64, L"\\StringFileInfo\\%04x%04x\\", language[0], language[1]);
    void* found = nullptr;
    if (!VerQueryValueW(block.data(), (path + field).c_str(), &found, &length) ||
        found == nullptr) {
        std::fputs("the version block has no such field\n", stderr);
        return 1;
    }
    const auto* text = static_cast<const wchar_t*>(found);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
    return 0;
}
