/*
 * Writes two lines while a capture is in scope, then checks that the capture tells them apart by
 * level and finds one by the start of its text.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "support/LogCapture.h"

namespace {

TEST(Log, CaptureSeesLinesByLevelAndPrefix) {
    testing_support::LogCapture capture;
    engine::Log::Error("SaveString disk full");
    engine::Log::Info("hello");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SaveString"));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, "SaveString"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1u);
}

} // namespace
