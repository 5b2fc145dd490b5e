// The desktop analytics log: one JSON line per call in the writable folder, with the texts
// escaped so that any text reads back as it was given, and a log that cannot be written.
#include "plugins/local/LocalAnalytics.h"

#include "engine/base/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/engine/PlantedFifo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Writes analytics calls through LocalAnalytics and reads the resulting file back line by line,
// parsing each line as a JSON document of its own. The failure tests put something unusable at the
// log's path and count error messages through a temporary log sink. That sink refers to a local
// counter, so the earlier sink has to be put back before the counter goes out of scope. Lines that
// cannot reach the file are looked for in the object's memory instead.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    // getline splits at every line feed, so a line break written without escaping would give one
    // line too many and spoil the count. A NUL does not end a line here.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(LocalAnalytics, EachCallAppendsOneJsonLineThatReadsBackAsGiven) {
    platform_headless::HeadlessRunner runner;
    // No frame is stepped in this test, so the runner's clock stands still and every line must
    // carry this same time.
    const int64_t now = runner.clock().wallMilliseconds();
    // Quotes, a backslash, a line break, a tab, a NUL and non-ASCII text.
    const std::string awkward = std::string("say \"hi\"\\\n\tthere ") + '\0' + " \xC3\xA9t\xC3\xA9";
    {
        // The inner block ends this object before the second one writes to the same file, as when
        // the game is closed and started again.
        plugins::LocalAnalytics analytics;
        analytics.init();
        EXPECT_EQ(analytics.logPath(), runner.writableFolder() + "analytics.jsonl");
        analytics.logScreen("QuestionPopup");
        analytics.logEvent("EndPopup", awkward, "", 1);
        // A negative interval must be written as it is, neither clamped nor dropped.
        analytics.logTiming("Loading", -5, "MainGame", "Level 3");
        analytics.logSocial("Facebook", "Share", "#Pellora");
    }
    plugins::LocalAnalytics later; // a second session appends
    // Logged without init(), so this session adds one line and not two.
    later.logScreen("MainGame");

    const std::vector<std::string> lines = linesOf(runner.writableFolder() + "analytics.jsonl");
    // Five lines from the first session (init, screen, event, timing, social) and one from the
    // second make six. Had the second session started the file afresh, there would be one.
    ASSERT_EQ(lines.size(), 6u);
    std::vector<rapidjson::Document> docs(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The length is passed so that the parser is given the whole line and does not stop at a
        // NUL.
        docs[i].Parse(lines[i].c_str(), lines[i].size());
        ASSERT_FALSE(docs[i].HasParseError()) << lines[i];
        EXPECT_EQ(docs[i]["time"].GetInt64(), now);
    }
    // Built from pointer and length, because the awkward text holds a NUL and a plain C string
    // would be cut off there.
    const auto text = [](const rapidjson::Value& v) {
        return std::string(v.GetString(), v.GetStringLength());
    };
    EXPECT_EQ(text(docs[0]["call"]), "init");
    EXPECT_EQ(text(docs[1]["call"]), "logScreen");
    EXPECT_EQ(text(docs[1]["name"]), "QuestionPopup");
    EXPECT_EQ(text(docs[2]["category"]), "EndPopup");
    EXPECT_EQ(text(docs[2]["action"]), awkward);
    EXPECT_EQ(text(docs[2]["label"]), "");
    EXPECT_EQ(docs[2]["value"].GetInt(), 1);
    EXPECT_EQ(docs[3]["interval"].GetInt(), -5);
    EXPECT_EQ(text(docs[3]["name"]), "MainGame");
    EXPECT_EQ(text(docs[3]["label"]), "Level 3");
    EXPECT_EQ(text(docs[4]["network"]), "Facebook");
    EXPECT_EQ(text(docs[4]["target"]), "#Pellora");
    EXPECT_EQ(text(docs[5]["name"]), "MainGame");
}

TEST(LocalAnalytics, ALogThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    platform_headless::HeadlessRunner runner;
    int errors = 0;
    // setLogSink hands back the sink it replaces, which is kept to be restored below.
    const engine::LogSink previous =
        engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string&) {
            // The comparison adds 1 for an error and 0 for any other level.
            errors += level == engine::LogLevel::Error;
        });
    // The parent folder does not exist, so the file cannot be created. Three calls follow and one
    // error is expected, so the later ones must stay silent.
    plugins::LocalAnalytics analytics(runner.writableFolder() + "no-such-folder/analytics.jsonl");
    analytics.init();
    analytics.logScreen("MainGame");
    analytics.logEvent("MainGame", "Shoot", "", 1);
    engine::setLogSink(previous);
    EXPECT_EQ(errors, 1);
}

TEST(LocalAnalytics, ALinkOrAFifoAtTheLogsNameIsRefusedAndTheRunsReportsStayInMemory) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link to a file outside the folder");
        platform_headless::HeadlessRunner runner;
        const std::string path = runner.writableFolder() + "analytics.jsonl";
        // The file lies beside the writable folder, not in it. The process number in its name
        // keeps test runs going on at the same time from sharing one file.
        const std::string outside =
            runner.writableFolder() + "../pellora-outside-" + std::to_string(::getpid()) + ".txt";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the link is made.
        std::ofstream(outside) << "kept\n";
        if (fifo) {
            ASSERT_EQ(engine::testing::plantFifo(path), 0); // a plain open waits for a reader
        } else {
            // The link leads to an existing file, so an open that followed it would succeed and
            // append the reports there.
            std::filesystem::create_symlink(outside, path);
        }
        int errors = 0;
        const engine::LogSink previous =
            engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string&) {
                errors += level == engine::LogLevel::Error;
            });
        plugins::LocalAnalytics analytics;
        analytics.init();
        analytics.logEvent("MainGame", "Shoot", "", 1);
        engine::setLogSink(previous);
        EXPECT_EQ(errors, 1);
        // Both init and the event are held, in the order of the calls, so the event is at index 1.
        ASSERT_EQ(analytics.heldLines().size(), 2u);
        EXPECT_NE(analytics.heldLines()[1].find("\"Shoot\""), std::string::npos);
        // The file beyond the link still has its one line, so nothing was written through it.
        EXPECT_EQ(linesOf(outside), std::vector<std::string>{"kept"});
        // Removed by hand, since it lies outside the runner's folder and the next round writes it
        // again.
        std::filesystem::remove(outside);
    }
}

} // namespace
