/*
 * Checks how a program's path becomes its title: the directory is dropped, the name is cut at its
 * first full stop, and what follows the first character is lowered by the function passed in.
 */
#include <gtest/gtest.h>

#include "shell/application_title.h"

namespace vintrel {
namespace {

// ASCII lowering is enough here; each front end tests its platform's rules.
std::u16string LowerAscii(std::u16string_view text)
{
    std::u16string lowered(text);
    for (char16_t& c : lowered) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return lowered;
}

struct TitleCase {
    const char* what;
    std::u16string_view path;
    std::u16string_view title;
};

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopLoweredAfterTheFirstCharacter)
{
    const std::u16string longName(300, u'A');
    const std::u16string longTitle = u"A" + std::u16string(254, u'a');
    const std::u16string longPath = u"C:\\" + longName;
    // The cases hold only views, so longPath and longTitle must outlive them. The 300 letters are
    // cut to 255: one kept and 254 lowered.
    const TitleCase cases[] = {
        {"upper case keeps its first letter", u"C:\\Tools\\VINTREL.EXE", u"Vintrel"},
        {"lower case first letter stays", u"C:\\Tools\\vintrel.exe", u"vintrel"},
        {"full stop in a directory does not cut", u"D:\\my.apps\\Vintrel.old.exe", u"Vintrel"},
        {"no full stop: the whole name", u"C:\\bin\\VINTREL", u"Vintrel"},
        {"only an extension: empty", u"C:\\Tools\\.exe", u""},
        {"no directory", u"Vintrel.exe", u"Vintrel"},
        {"any listed separator", u"C:/Tools\\x/VINTREL.EXE", u"Vintrel"},
        {"at most 255 characters", longPath, longTitle},
        {"a first character of two code units stays whole", u"C:\\\U0001D400AB.exe", u"\U0001D400ab"},
    };
    for (const TitleCase& c : cases) {
        EXPECT_TRUE(ApplicationTitleFromPath(c.path, u"\\/", LowerAscii) == c.title) << c.what;
    }
}

// With only "/" listed, the backslash is an ordinary character of the name, so "a\B" keeps it and
// just the B is lowered.
TEST(ApplicationTitle, OnlyTheGivenSeparatorsEndADirectory)
{
    EXPECT_TRUE(ApplicationTitleFromPath(u"/opt/a\\B.exe", u"/", LowerAscii) == u"a\\b");
}

}  // namespace
}  // namespace vintrel
