// Reading pellora-headless record files: what the player's recorder writes reads back to the
// same inputs, and every broken line is refused with its number and what is wrong.
#include "app/headless/RecordFile.h"

#include "app/headless/InputRecord.h"

#include <gtest/gtest.h>

namespace {

using pellora::headless::InputRecord;
using pellora::headless::readRecordFile;
using pellora::headless::RecordedInput;

const std::string kHeader =
    "pellora-record 1\nedition bubble\nseed 7\nmode level\nlevel 3\nframe 640x960\n";

// Writes one input of each kind and compares what the reader returns in the same order. The seed
// is 2^32 - 1, the largest that 32 bits hold, so reading it as a signed number would fail.
TEST(RecordFile, WhatTheRecorderWritesReadsBackExactly) {
    InputRecord record("endless", 4294967295u, 0, engine::Size(405, 720));
    record.touch(0, "began", 0, engine::Vec2(161.123456f, -0.000123f));
    record.touch(3, "cancelled", 1, engine::Vec2(1e6f, 3.0f));
    // Shares frame 3 with the touch before it: frames may repeat but not go back, and inputs of
    // one frame keep the order they were recorded in.
    record.key(3,
               {engine::EventKeyboard::KeyCode::KEY_MENU, pellora::headless::KeyPress::Phase::Tap});
    record.key(5, {engine::EventKeyboard::KeyCode::KEY_LEFT_ARROW,
                   pellora::headless::KeyPress::Phase::Down});
    record.hover(7, engine::Vec2(120.5f, 300.25f));
    record.background(9, true);
    // The same call with false reads back as a kind of its own, Foreground, rather than as a
    // Background with a flag.
    record.background(12, false);
    record.service(12, pellora::headless::ServiceSwitch::VideoFail);
    record.end(40);
    const auto read = readRecordFile(record.text());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.version, 1);
    EXPECT_EQ(read.file.header.mode, "endless");
    EXPECT_EQ(read.file.header.seed, 4294967295u);
    EXPECT_EQ(read.file.header.frameWidth, 405);
    EXPECT_EQ(read.file.endFrame, 40);
    // Eight calls record inputs; the end line is not among them and shows only as endFrame.
    ASSERT_EQ(read.file.inputs.size(), 8u);
    const RecordedInput& touch = read.file.inputs[0];
    EXPECT_EQ(touch.kind, RecordedInput::Kind::TouchBegan);
    EXPECT_EQ(touch.x, 161.123456f); // the same float, not a rounded one
    EXPECT_EQ(touch.y, -0.000123f);
    EXPECT_EQ(read.file.inputs[1].touchId, 1);
    EXPECT_EQ(read.file.inputs[2].kind, RecordedInput::Kind::Key);
    EXPECT_EQ(read.file.inputs[2].key.code, engine::EventKeyboard::KeyCode::KEY_MENU);
    EXPECT_EQ(read.file.inputs[2].key.phase, pellora::headless::KeyPress::Phase::Tap);
    EXPECT_EQ(read.file.inputs[3].key.code, engine::EventKeyboard::KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(read.file.inputs[3].key.phase, pellora::headless::KeyPress::Phase::Down);
    EXPECT_EQ(read.file.inputs[4].kind, RecordedInput::Kind::Hover);
    EXPECT_EQ(read.file.inputs[4].y, 300.25f);
    EXPECT_EQ(read.file.inputs[5].kind, RecordedInput::Kind::Background);
    EXPECT_EQ(read.file.inputs[6].kind, RecordedInput::Kind::Foreground);
    EXPECT_EQ(read.file.inputs[7].kind, RecordedInput::Kind::Service);
    EXPECT_EQ(read.file.inputs[7].service, pellora::headless::ServiceSwitch::VideoFail);
}

// A bounded record stops at the first input that would take it past its limit: the file ends
// at that input's frame, says why in a comment after its first line, and still reads.
TEST(RecordFile, ABoundedRecordStopsAtItsLimitAndSaysSo) {
    // The limit leaves room for two of the touches below but not for a third.
    InputRecord record("launch", 1, 0, engine::Size(405, 720), kHeader.size() + 60);
    record.touch(2, "began", 0, engine::Vec2(10, 20)); // 25 bytes
    record.touch(3, "ended", 0, engine::Vec2(10, 20));
    record.touch(8, "began", 0, engine::Vec2(10, 20)); // past the limit
    // Once the record is full, later inputs are dropped too, so the file has no gap followed by
    // more inputs.
    record.touch(9, "ended", 0, engine::Vec2(10, 20));
    EXPECT_TRUE(record.isFull());
    // Frame 50 is asked for, but a full record ends at frame 8, where it stopped; ending it later
    // at frame 70 changes nothing either.
    const std::string saved = record.textEndingAt(50);
    // The first line takes 17 bytes with its newline, so a search from 17 finds the end of the
    // second line, and the substring is the first two lines.
    EXPECT_EQ(saved.substr(0, saved.find('\n', 17) + 1),
              "pellora-record 1\n# recording stopped at frame 8: the record reached its limit of " +
                  std::to_string(kHeader.size() + 60) +
                  " bytes, and the game went on unrecorded\n");
    const auto read = readRecordFile(saved);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.file.inputs.size(), 2u);
    EXPECT_EQ(read.file.endFrame, 8);
    // Saved while the game goes on, and at its end: the same file.
    record.end(70);
    EXPECT_EQ(record.text(), saved);
}

// Comments may stand inside the header, between the inputs and behind leading spaces. They add no
// input but still count as lines: the bad seed is the third line of content and the fourth of the
// file, and the message says 4 so that it can be found in an editor.
TEST(RecordFile, CommentLinesAreReadOver) {
    const auto read = readRecordFile("pellora-record 1\n# a note\nedition bubble\nseed 7\n"
                                     "mode level\n  # indented\nlevel 3\nframe 640x960\n"
                                     "# inputs\n4 key back\n9 end\n");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.file.header.level, 3);
    EXPECT_EQ(read.file.inputs.size(), 1u);
    const auto broken = readRecordFile("pellora-record 1\n# a note\nedition bubble\nseed x\n");
    EXPECT_EQ(broken.error.substr(0, 7), "line 4:") << "comments count as lines in messages";
}

TEST(RecordFile, BrokenLinesAreRefusedWithTheirNumber) {
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "line 1: the file is empty, not a record"},
        {"pellora-replay 1\n", "line 1: not a record file"},
        {"pellora-record 1\nedition bubble\n",
         "line 3: the file ends before the header's \"seed\""},
        {"pellora-record 1\nedition bubble\nmode level\n",
         "line 3: the header's \"seed ...\" line"},
        {"pellora-record 1\nedition bubble\nseed -1\n", "line 3: the seed \"-1\""},
        {"pellora-record 1\nedition bubble\nseed 1\nmode menu\n", "line 4: the mode \"menu\""},
        {kHeader.substr(0, kHeader.size() - 8) + "640x0\n", "line 6: the frame \"640x0\""},
        {kHeader + "12 touch began 0 1 2\n12 touch began 0 1", "line 8: the line stops"},
        {kHeader + "x12 key back\n", "line 7: the frame number \"x12\""},
        {kHeader + "12 key back\n11 key back\n", "line 8: the frame 11 comes before the frame 12"},
        {kHeader + "12 touch pressed 0 1 2\n", "line 7: the touch phase \"pressed\""},
        {kHeader + "12 touch began 0 nan 2\n", "line 7: the touch point \"nan 2\""},
        {kHeader + "12 touch began 0 1e7 2\n", "line 7: the touch point \"1e7 2\""},
        {kHeader + "12 touch began 0 1\n", "line 7: \"12 touch began 0 1\" is no input"},
        {kHeader + "12 key home\n", "line 7: \"12 key home\" is no input"},
        {kHeader + "12 key left held\n", "line 7: \"12 key left held\" is no input"},
        {kHeader + "12 hover 1 inf\n", "line 7: the hover point \"1 inf\""},
        {kHeader + "12 service video maybe\n", "line 7: \"12 service video maybe\" is no input"},
        {kHeader + "30 end\n31 key back\n", "line 8: a line after the end line"},
        // Cut at a line's end: the run's end line is missing.
        {kHeader, "line 7: the file ends without its \"FRAME end\" line"},
        {kHeader + "12 key back\n", "line 8: the file ends without its \"FRAME end\" line"},
    };
    for (const auto& c : cases) {
        const auto read = readRecordFile(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the expected text.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.text << "\n  gives: " << read.error;
    }
}

TEST(RecordFile, ALineInAMessageIsShortAndEscaped) {
    // A control sequence followed by a megabyte of text: the message quotes only the start of the
    // line and spells control bytes out as \x1b and \x07, so printing it cannot send commands to a
    // terminal.
    const std::string line = "12 \x1b]0;title\x07" + std::string(1 << 20, 'x');
    const auto read = readRecordFile(kHeader + line + "\n");
    EXPECT_EQ(read.error.rfind("line 7: \"12 \\x1b]0;title\\x07xxx", 0), 0u) << read.error;
    EXPECT_LT(read.error.size(), 300u); // the quote and the list of inputs, not the megabyte
    EXPECT_EQ(read.error.find('\x1b'), std::string::npos);
}

} // namespace
