#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

// Keeps the test output readable: log lines go to captures, not the console,
// unless CRITTER_TEST_LOG is set.
class QuietLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override { engine::Log::SetConsoleEnabled(std::getenv("CRITTER_TEST_LOG") != nullptr); }
};

const auto* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLogEnvironment);

} // namespace
