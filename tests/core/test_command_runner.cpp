/*
 * Checks runCommand's handling of what ends a command. A program error is shown as an "error:"
 * line and whatever the command had already changed stays. Exhausted memory is reported as "Out of
 * memory", and any other exception reaches the caller with nothing shown.
 */
#include "core/command_runner.h"

#include "platform/app_error.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

TEST(CommandRunner, ReportsTheErrorThatEndsACommandAndKeepsWhatWasDone)
{
    TestApp t;
    runCommand(*t.app, [](App& app) {
        app.state.PickCount = 5;
        throw ConversionError("'abc' is not a valid floating point value");
    });
    EXPECT_EQ(t.state.PickCount, 5) << "nothing is rolled back";
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: 'abc' is not a valid floating point value"});
}

TEST(CommandRunner, ReportsExhaustedMemory)
{
    TestApp t;
    runCommand(*t.app, [](App&) { throw std::bad_alloc(); });
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Out of memory"});
}

TEST(CommandRunner, FaultsOutsideTheProgramPassThrough)
{
    TestApp t;
    EXPECT_THROW(runCommand(*t.app, [](App&) { throw std::logic_error("not a program error"); }),
                 std::logic_error);
    EXPECT_TRUE(t.takeSeen().empty());
}

} // namespace
