/*
 * Checks that a LogCapture receives the lines logged during its lifetime, and that nested captures
 * both receive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/log.hpp"
#include "engine/platform/log_capture.hpp"

using engine::platform::Log;
using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;

TEST(LogCapture, CollectsLinesWithTheirLevelWhileAlive) {
    Log::Info("before");
    // Held by pointer so that it can end before the last line is logged.
    auto outer = std::make_unique<LogCapture>();
    Log::Info("loaded 3 levels");
    {
        LogCapture inner;
        Log::Warning("slow frame");
        EXPECT_EQ(inner.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "slow frame"}}));
    }
    Log::Error("save failed");
    // The inner capture did not take "slow frame" away from the outer one, and "before" came too
    // early to count.
    EXPECT_EQ(outer->Lines(), (std::vector<LogLine>{{LogLevel::Info, "loaded 3 levels"},
                                                    {LogLevel::Warning, "slow frame"},
                                                    {LogLevel::Error, "save failed"}}));
    outer.reset();
    Log::Info("after");  // no capture left to write to
}
