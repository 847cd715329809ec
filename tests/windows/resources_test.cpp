// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the resources of the finished Windows executable through the system's own resource
// functions, and checks that they carry what the program relies on there: the manifest for the
// common controls' visual style, the version block and the 16-colour icon.
//   resources_test MERABOR_EXE MANIFEST_SOURCE VERSION VERSION_TEXT
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::uint16_t kIcon = 3;
constexpr std::uint16_t kGroupIcon = 14;
constexpr std::uint16_t kVersion = 16;
constexpr std::uint16_t kManifest = 24;

const char* executablePath = nullptr;
const char* manifestSourcePath = nullptr;
const char* versionNumber = nullptr;  // the project's version, as 1.0.0.65
const char* versionText = nullptr;    // and as users read it, 1.00.0065

Bytes ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

std::uint32_t Little(const Bytes& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

struct Resource {
    std::uint16_t type = 0;
    std::uint16_t name = 0;  // every resource here is named by number
    std::uint16_t language = 0;
    Bytes data;
};

// A walk through the resources of a module, by type, name and language.
struct Walk {
    HMODULE module;
    std::vector<Resource> resources;
    LPCWSTR type = nullptr;
    LPCWSTR name = nullptr;
};

BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
    auto* walk = reinterpret_cast<Walk*>(param);
    if (!IS_INTRESOURCE(walk->type) || !IS_INTRESOURCE(walk->name)) {
        ADD_FAILURE() << "a resource named by text";
        return TRUE;
    }
    Resource resource;
    resource.type = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(walk->type));
    resource.name = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(walk->name));
    resource.language = language;
    HRSRC found = FindResourceExW(walk->module, walk->type, walk->name, language);
    const auto* data =
        static_cast<const unsigned char*>(LockResource(LoadResource(walk->module, found)));
    resource.data.assign(data, data + SizeofResource(walk->module, found));
    walk->resources.push_back(resource);
    return TRUE;
}

BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    reinterpret_cast<Walk*>(param)->name = name;
    return EnumResourceLanguagesW(module, type, name, OnLanguage, param);
}

BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR param) {
    reinterpret_cast<Walk*>(param)->type = type;
    return EnumResourceNamesW(module, type, OnName, param);
}

std::vector<Resource> ListResources(HMODULE module) {
    Walk walk{module, {}};
    EnumResourceTypesW(module, OnType, reinterpret_cast<LONG_PTR>(&walk));
    return walk.resources;
}

class WindowsResources : public ::testing::Test {
  protected:
    void SetUp() override {
        HMODULE module = LoadLibraryExA(executablePath, nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "cannot open " << executablePath;
        resources = ListResources(module);
        FreeLibrary(module);
        ASSERT_FALSE(resources.empty()) << "no resources in " << executablePath;
    }

    std::optional<Resource> Find(std::uint16_t type, std::uint16_t name) const {
        std::optional<Resource> found;
        for (const Resource& r : resources) {
            if (r.type != type || r.name != name) continue;
            EXPECT_FALSE(found) << "resource " << type << "/" << name << " in two languages";
            found = r;
        }
        return found;
    }

    std::vector<Resource> resources;
};

std::string Text(const Bytes& data) { return std::string(data.begin(), data.end()); }

TEST_F(WindowsResources, ManifestAsksForTheCommonControlsVersionSix) {
    const auto manifest = Find(kManifest, 1);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->language, 1033);
    EXPECT_EQ(manifest->data, ReadFile(manifestSourcePath));
    const std::string text = Text(manifest->data);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 with a byte-order mark";
    for (const char* expected :
         {"version=\"1.0.0.0\"", "name=\"Microsoft.Windows.Common-Controls\"",
          "version=\"6.0.0.0\"", "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\""}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    std::size_t architectures = 0;
    std::size_t win32 = 0;
    for (std::size_t at = 0; (at = text.find("processorArchitecture=\"X86\"", at)) != text.npos;
         ++at) {
        ++architectures;
    }
    for (std::size_t at = 0; (at = text.find("type=\"win32\"", at)) != text.npos; ++at) ++win32;
    EXPECT_EQ(architectures, 2u) << "the program's identity and the dependency";
    EXPECT_EQ(win32, 2u);
}

// A text field of the version block as Windows reads it, whole; nothing if there is none.
std::optional<std::wstring> VersionText(const std::vector<BYTE>& block, const wchar_t* field) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + field;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr)
        return std::nullopt;
    return std::wstring(static_cast<const wchar_t*>(value));  // the length counts its end
}

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A field's name, for the failure message.
std::string Narrow(const wchar_t* ascii) { return std::string(ascii, ascii + std::wcslen(ascii)); }

// The version block carries the project's version (given by the build): its fixed part in four
// numbers, its text fields as users read it, each field whole.
TEST_F(WindowsResources, VersionBlockCarriesTheProjectsVersion) {
    const auto version = Find(kVersion, 1);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->language, 1033);
    const Bytes& data = version->data;
    const std::string text = Text(data);
    const std::size_t fixed = text.find("\xBD\x04\xEF\xFE");  // the fixed part's signature
    ASSERT_NE(fixed, std::string::npos);
    unsigned parts[4] = {};
    ASSERT_EQ(std::sscanf(versionNumber, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]),
              4);
    const std::uint32_t high = (parts[0] << 16) | parts[1];
    const std::uint32_t low = (parts[2] << 16) | parts[3];
    EXPECT_EQ(Little(data, fixed + 8, 4), high) << "file version";
    EXPECT_EQ(Little(data, fixed + 12, 4), low) << "file version";
    EXPECT_EQ(Little(data, fixed + 16, 4), high) << "product version";
    EXPECT_EQ(Little(data, fixed + 20, 4), low) << "product version";
    EXPECT_EQ(Little(data, fixed + 32, 4), 0x00000004u);  // 32-bit Windows
    EXPECT_EQ(Little(data, fixed + 36, 4), 0x00000001u);  // an application

    const DWORD size = GetFileVersionInfoSizeA(executablePath, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(executablePath, 0, size, block.data()));
    EXPECT_EQ(VersionText(block, L"FileVersion"), Wide(versionText));
    EXPECT_EQ(VersionText(block, L"ProductVersion"), Wide(versionText));
    EXPECT_EQ(VersionText(block, L"OriginalFilename"), L"merabor.exe");
    EXPECT_EQ(VersionText(block, L"InternalName"), L"merabor");
    // What Windows shows of the file (Task Manager, its properties, "Open with"): Bulgarian,
    // each letter as the one UTF-16 unit Windows reads, not the bytes of its UTF-8.
    const struct {
        const wchar_t* field;
        const wchar_t* text;
    } shown[] = {
        {L"ProductName", L"Мерабор за мерни единици"},
        {L"FileDescription", L"Мерабор за мерни единици"},
        {L"CompanyName", L"Разработчиците на Мерабор"},
        {L"LegalCopyright", L"© Разработчиците на Мерабор"},
    };
    for (const auto& [field, text] : shown)
        EXPECT_EQ(VersionText(block, field), std::wstring(text)) << Narrow(field);

    void* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &translation, &length));
    ASSERT_EQ(length, 4u);
    const auto* pair = static_cast<const WORD*>(translation);
    EXPECT_EQ(pair[0], 0x0409) << "US English";
    EXPECT_EQ(pair[1], 1200) << "Unicode";
}

TEST_F(WindowsResources, IconGroupOneHoldsOneImageOf32By32In16Colours) {
    const auto group = Find(kGroupIcon, 1);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->language, 0) << "language-neutral";
    const Bytes& g = group->data;
    ASSERT_EQ(g.size(), 6u + 14u);
    EXPECT_EQ(Little(g, 2, 2), 1u);  // an icon
    EXPECT_EQ(Little(g, 4, 2), 1u);  // one image
    EXPECT_EQ(g[6], 32);
    EXPECT_EQ(g[7], 32);
    EXPECT_EQ(g[8], 16);
    EXPECT_EQ(Little(g, 12, 2), 4u);  // bits per pixel

    const auto image = Find(kIcon, static_cast<std::uint16_t>(Little(g, 18, 2)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->data.size(), Little(g, 14, 4));
    EXPECT_EQ(Little(image->data, 0, 4), 40u);  // a bitmap
    EXPECT_EQ(Little(image->data, 4, 4), 32u);  // 32 wide
    EXPECT_EQ(Little(image->data, 8, 4), 64u);  // 32 high, colours and mask
    EXPECT_EQ(Little(image->data, 14, 2), 4u);  // 16 colours
    EXPECT_EQ(image->data.size(), 40u + 64u + 512u + 128u);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: resources_test MERABOR_EXE MANIFEST_SOURCE VERSION VERSION_TEXT\n");
        return 2;
    }
    executablePath = argv[1];
    manifestSourcePath = argv[2];
    versionNumber = argv[3];
    versionText = argv[4];
    return RUN_ALL_TESTS();
}
