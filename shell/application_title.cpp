/*
 * Narrows one view of the path down to the title and copies text only at the end: with "/" as
 * separator, "/opt/MyTool.v2.bin" becomes "MyTool", then "M" plus the lowered "yTool".
 */
#include "shell/application_title.h"

namespace vintrel {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::u16string ApplicationTitleFromPath(std::u16string_view executablePath, std::u16string_view separators,
                                        LowerCaseFunction lowerCase)
{
    std::u16string_view name = executablePath;
    if (const std::size_t lastSeparator = name.find_last_of(separators); lastSeparator != name.npos) {
        name.remove_prefix(lastSeparator + 1);
    }
    name = name.substr(0, name.find(u'.'));
    name = name.substr(0, kMaxTitleLength);
    // A path that ends in a separator, or a file name that starts with a full stop, leaves
    // nothing.
    if (name.empty()) {
        return {};
    }
    // The first character is one code point, which may take two code units.
    const std::size_t firstLength = name.size() > 1 && IsHighSurrogate(name[0]) ? 2 : 1;
    return std::u16string(name.substr(0, firstLength)) + lowerCase(name.substr(firstLength));
}

}  // namespace vintrel
