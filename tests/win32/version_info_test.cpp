// What Windows reads of our programs' version resources, through the same
// calls as Explorer's properties: the project's version and LICENSE's words.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// No encoding is converted: each char becomes one wchar_t, so a text has to be ASCII to come
// through as the same characters.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The version block of one program, read once and kept as raw bytes. An empty `data` is the one
// sign that nothing could be read, and Value and String both answer for that case without touching
// the block.
struct VersionInfo {
    explicit VersionInfo(const std::string& path)
    {
        const std::wstring file = Widen(path);
        DWORD ignored = 0;
        // The size is 0 when the file or its version resource can't be read; `data` then stays
        // empty and the read below is skipped.
        data.resize(GetFileVersionInfoSizeW(file.c_str(), &ignored));
        if (data.empty() || !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(data.size()), data.data())) {
            // A failed read leaves a buffer of the right size without usable content, so it is
            // emptied to look like a missing resource.
            data.clear();
        }
    }

    // The result points into `data`, so it holds only as long as this object does. Null stands for
    // no block, an unknown query and an empty value alike.
    const void* Value(const std::wstring& query) const
    {
        void* value = nullptr;
        UINT length = 0;
        if (data.empty() || !VerQueryValueW(data.data(), query.c_str(), &value, &length) || length == 0) {
            return nullptr;
        }
        return value;
    }

    // A string in the language and code page the resource names as its own.
    std::wstring String(const std::wstring& name) const
    {
        // The value is a list of pairs, language first and code page second; the strings are
        // looked up under the first pair.
        const auto* translation = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation"));
        if (!translation) {
            return L"(no translation)";
        }
        // Eight hex digits and the terminator fit easily. The pair 0x0409, 0x04b0 gives
        // "040904b0", the name of the string block.
        wchar_t block[16];
        std::swprintf(block, 16, L"%04x%04x", translation[0], translation[1]);
        const auto* text =
            static_cast<const wchar_t*>(Value(L"\\StringFileInfo\\" + std::wstring(block) + L"\\" + name));
        // A placeholder instead of null lets a comparison fail with a readable text.
        return text ? text : L"(missing)";
    }

    std::vector<char> data;
};

struct Program {
    const char* path;
    const wchar_t* fileName;
};

const Program kPrograms[] = {
    {VINTREL_GUI_EXE, L"vintrel.exe"},
    {VINTREL_TURNS_EXE, L"vintrel-turns.exe"},
};

// "0.1.0" as Windows' two 32-bit halves of four 16-bit numbers.
std::pair<DWORD, DWORD> VersionHalves(const std::string& version)
{
    // Parts the text doesn't name stay 0: "0.1.0" fills three numbers, so the high half is 0 << 16
    // | 1 = 1 and the low half is 0.
    DWORD numbers[4] = {};
    std::sscanf(version.c_str(), "%lu.%lu.%lu.%lu", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
    return {numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3]};
}

TEST(VersionInfo, StringsCarryTheProjectVersionAndLicence)
{
    const std::wstring version = Widen(VINTREL_VERSION);
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.path);
        const VersionInfo info(program.path);
        ASSERT_FALSE(info.data.empty()) << "no version resource";
        EXPECT_EQ(info.String(L"ProductName"), L"Vintrel");
        EXPECT_EQ(info.String(L"ProductVersion"), version);
        EXPECT_EQ(info.String(L"FileVersion"), version);
        EXPECT_EQ(info.String(L"OriginalFilename"), program.fileName);
        EXPECT_EQ(info.String(L"LegalCopyright"), Widen(VINTREL_COPYRIGHT));
        EXPECT_EQ(info.String(L"CompanyName"), L"The Vintrel developers");
        EXPECT_EQ(info.String(L"Comments"), L"Released under the MIT License");
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a text with this prefix and npos for others.
        EXPECT_EQ(info.String(L"FileDescription").rfind(L"Vintrel: ", 0), 0u) << "a description of its own";
    }
}

TEST(VersionInfo, FixedNumbersMatchTheProjectVersion)
{
    const auto [high, low] = VersionHalves(VINTREL_VERSION);
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.path);
        const VersionInfo info(program.path);
        // The query "\\" names the root of the block, which holds the fixed binary numbers rather
        // than strings.
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(info.Value(L"\\"));
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed->dwFileVersionMS, high);
        EXPECT_EQ(fixed->dwFileVersionLS, low);
        EXPECT_EQ(fixed->dwProductVersionMS, high);
        EXPECT_EQ(fixed->dwProductVersionLS, low);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    }
}

}  // namespace
