/*
 * Checks through a capturing sink that an error location becomes one formatted line and that a
 * debug message below the minimum level is dropped.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct CapturedLine {
    engine::LogLevel level;
    std::string tag;
    std::string message;
};

TEST(Log, ErrorAtWritesFileFunctionAndLine) {
    std::vector<CapturedLine> lines;
    engine::LogSink previous = engine::setLogSink(
        [&](engine::LogLevel level, const std::string& tag, const std::string& message) {
            lines.push_back({level, tag, message});
        });
    engine::logErrorAt("EndPopup.cpp", "onAssignMember", 42);
    engine::logDebug("files", "below the minimum level: %d", 1);
    // Restored before the asserts, because a failing ASSERT_EQ returns at once and this sink
    // refers to a local vector.
    engine::setLogSink(previous);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[0].message, "EndPopup.cpp function:onAssignMember line:42");
}

} // namespace
