/*
 * Checks how errors become the text of an error box. ErrorBoxText turns a message or an exception
 * into the shown text, and WithCurrentException hands the exception being handled to a callback as
 * a std::exception. The tests go from plain strings to exception objects, and then join both
 * functions as a catch-all handler does.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/exceptions.h"
#include "shell/error_text.h"

namespace vintrel {
namespace {

struct ErrorTextCase {
    const char* what;
    const char* message;
    const char* shown;
};

TEST(ErrorBoxText, GainsAFullStopOnlyAfterCharactersThatComeAfterIt)
{
    // The last character decides, compared with '.' (0x2E). ':' (0x3A) and ']' (0x5D) come after
    // it and gain a stop; ')' (0x29), ',' (0x2C) and '-' (0x2D) come before it and gain none. The
    // bytes of non-ASCII letters must count as high values, not as negative chars.
    const ErrorTextCase cases[] = {
        {"letter", "Floating point overflow", "Floating point overflow."},
        {"quote of a text", "'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"digit", "code 7", "code 7."},
        {"colon", "reason:", "reason:."},
        {"closing bracket", "[x]", "[x]."},
        {"letter outside ASCII", "Значение", "Значение."},
        {"full stop", "Done.", "Done."},
        {"exclamation mark", "Stop!", "Stop!"},
        {"closing parenthesis", "(see above)", "(see above)"},
        {"comma", "a,", "a,"},
        {"hyphen", "a-", "a-"},
        {"apostrophe", "'x'", "'x'"},
        {"blank", "a ", "a "},
        {"control character", "a\n", "a\n"},
        {"empty", "", ""},
    };
    for (const ErrorTextCase& c : cases) {
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.what;
    }
}

TEST(ErrorBoxText, OfAnErrorIsItsMessageOrWhatItSays)
{
    EXPECT_EQ(ErrorBoxText(EZeroDivide()), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText(EConvertError("'x' is not a valid floating point value")),
              "'x' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText(Exception("")), "");
    EXPECT_EQ(ErrorBoxText(std::runtime_error("disk full")), "disk full.");
}

TEST(WithCurrentException, PassesAnyOtherExceptionAsAnEmptyMessage)
{
    const auto shownFor = [](auto thrown) {
        // This text would survive if the callback never ran, so an empty result proves a call with
        // an empty message.
        std::string shown = "nothing shown";
        try {
            throw thrown;
        } catch (...) {
            WithCurrentException([&](const std::exception& error) { shown = ErrorBoxText(error); });
        }
        return shown;
    };
    EXPECT_EQ(shownFor(EConvertError("'x' is not a valid floating point value")),
              "'x' is not a valid floating point value.");
    EXPECT_EQ(shownFor(std::runtime_error("disk full")), "disk full.");
    EXPECT_EQ(shownFor(42), "");
}

}  // namespace
}  // namespace vintrel
