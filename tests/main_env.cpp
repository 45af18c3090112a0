#include <memory>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "support/TestRun.h"

namespace {

// Keeps the test output readable: log lines go to captures, not the console,
// unless CRITTER_TEST_LOG is set.
class QuietLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override { engine::Log::SetConsoleEnabled(std::getenv("CRITTER_TEST_LOG") != nullptr); }
};

const auto* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLogEnvironment);

// Every test runs in a run of its own: a headless engine made before the test's fixture and freed
// after it, so the services a test uses start clean and nothing leaks into the next test.
class RunPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { _run = std::make_unique<testing_support::TestRun>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { _run.reset(); }

private:
    std::unique_ptr<testing_support::TestRun> _run;
};

const bool kRunPerTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunPerTest);
    return true;
}();

} // namespace
