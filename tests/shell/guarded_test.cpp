#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/exceptions.h"
#include "shell/error_text.h"
#include "shell/exception_hook.h"

namespace vintrel {
namespace {

// A handler's result, and the error box's text of every exception the report
// was given, in order.
struct GuardedRun {
    std::string result;
    std::vector<std::string> reported;

    bool operator==(const GuardedRun&) const = default;
};

struct GuardedCase {
    const char* name;
    std::function<std::string()> handler;
    bool reportGivesResult;
    GuardedRun run;
};

TEST(Guarded, GivesTheHandlersResultOrTheReportsAndLetsNothingOut)
{
    const GuardedCase cases[] = {
        {"a handler that returns", [] { return std::string("3.92"); }, false, {"3.92", {}}},
        {"an error of ours",
         []() -> std::string { throw EZeroDivide(); },
         false,
         {"", {"Floating point division by zero."}}},
        {"another std::exception",
         []() -> std::string { throw std::runtime_error("disk full"); },
         false,
         {"", {"disk full."}}},
        {"anything else", []() -> std::string { throw 42; }, false, {"", {""}}},
        {"a report that gives the result",
         []() -> std::string { throw EZeroDivide(); },
         true,
         {"failed", {"Floating point division by zero."}}},
        {"a report that gives the result, no error", [] { return std::string("3.92"); }, true, {"3.92", {}}},
    };
    for (const GuardedCase& c : cases) {
        GuardedRun run;
        if (c.reportGivesResult) {
            run.result = Guarded(c.handler, [&] {
                run.reported.push_back(CurrentErrorBoxText());
                return std::string("failed");
            });
        } else {
            run.result = Guarded(c.handler, [&] { run.reported.push_back(CurrentErrorBoxText()); });
        }
        EXPECT_EQ(run, c.run) << c.name;
    }
}

TEST(Guarded, AReportThatThrowsGivesAnEmptyResult)
{
    const auto throwing = []() -> int { throw EZeroDivide(); };
    EXPECT_EQ(Guarded(throwing, []() -> int { throw std::bad_alloc(); }), 0);
    EXPECT_EQ(Guarded(throwing, [] { throw 42; }), 0);
}

// The windows' handlers report to the hook, inside the catch block; without
// one, the error goes nowhere and the result is empty.
TEST(Guarded, WithoutAReportGoesToTheHook)
{
    std::vector<std::string> shown;
    ExceptionHook = [&] { shown.push_back(CurrentErrorBoxText()); };
    EXPECT_EQ(Guarded([]() -> int { throw EConvertError("'x' is not a valid floating point value"); }), 0);
    EXPECT_EQ(Guarded([] { return 7; }), 7);
    EXPECT_EQ(shown, std::vector<std::string>{"'x' is not a valid floating point value."});

    ExceptionHook = nullptr;
    EXPECT_EQ(Guarded([]() -> int { throw EZeroDivide(); }), 0);
    EXPECT_EQ(shown.size(), 1u);
}

// What a toolkit calls later: each call is guarded on its own, so a throwing
// call is reported and the next one runs; the call takes the handler's
// arguments and no more, which is how a toolkit tells how many it wants.
TEST(GuardedCallback, ReportsEachThrowingCallToTheHookAndTakesTheHandlersArguments)
{
    std::vector<std::string> shown;
    ExceptionHook = [&] { shown.push_back(CurrentErrorBoxText()); };
    std::vector<std::string> stored;
    const auto store = GuardedCallback([&](int row, const std::string& text) {
        if (text.empty()) {
            throw EConvertError("'' is not a valid floating point value");
        }
        stored.push_back(std::to_string(row) + "=" + text);
    });
    store(1, "100");
    store(2, "");
    store(3, "0.5");
    ExceptionHook = nullptr;
    EXPECT_EQ(stored, (std::vector<std::string>{"1=100", "3=0.5"}));
    EXPECT_EQ(shown, std::vector<std::string>{"'' is not a valid floating point value."});

    using Store = decltype(store);
    static_assert(noexcept(store(1, "")));
    static_assert(std::is_invocable_v<const Store&, int, const char*>);
    static_assert(!std::is_invocable_v<const Store&, int, const char*, bool>);
    static_assert(!std::is_invocable_v<const Store&, int>);
}

}  // namespace
}  // namespace vintrel
