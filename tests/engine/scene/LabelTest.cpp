/*
 * Checks how a label breaks its text into lines and sizes itself, and what it hands to the draw
 * list. One test works through a table of texts and boxes; the other puts a label on a running
 * scene, steps a frame and reads back the recorded item. The expected numbers rest on the runner's
 * fixed font metrics, so each test builds a runner first.
 */
#include "engine/scene/Label.h"

#include "engine/director/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Label;
using engine::Size;
using platform_headless::HeadlessRunner;

// The headless runner measures a character as 0.6 × the size wide and a line as 1 × the size.
TEST(Label, ContentSizeComesFromTheFontMetrics) {
    HeadlessRunner runner;
    struct Case {
        const char* text;
        // A zero width means no wrapping and a zero height lets the box grow with its lines, so
        // Size() fits the text.
        Size dimensions;
        std::vector<std::string> lines;
        Size size;
    };
    const Case cases[] = {
        {"Hello", Size(), {"Hello"}, Size(60, 20)},
        {"LEVEL\n12", Size(), {"LEVEL", "12"}, Size(60, 40)},
        // Wrapped at 100 points (8 characters of 12 points each fit in 96).
        {"QUIT THE GAME NOW?", Size(100, 0), {"QUIT THE", "GAME", "NOW?"}, Size(100, 60)},
        // A word wider than the box keeps a line of its own.
        {"A VERYLONGWORD B", Size(100, 0), {"A", "VERYLONGWORD", "B"}, Size(100, 60)},
        {"fixed", Size(100, 50), {"fixed"}, Size(100, 50)},
        {"", Size(), {""}, Size(0, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::create(c.text, "fonts/arial.ttf", 20, c.dimensions);
        EXPECT_EQ(label->getLines(), c.lines);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
    Label* label = Label::create("12", "", 20);
    // A new text is measured at once, without a frame in between: 4 × 12 = 48.
    label->setString("1234");
    EXPECT_EQ(label->getContentSize(), Size(48, 20));
}

TEST(Label, DrawsItsLinesInItsBoxWithTheTintedTextColour) {
    HeadlessRunner runner;
    auto* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    Label* label =
        Label::create("SCORE", "fonts/arial.ttf", 10, Size(), engine::TextHAlignment::CENTER);
    label->setTextColor(engine::Color4B(255, 200, 0, 255));
    label->setOpacity(51);
    label->setPosition(160, 240);
    scene->addChild(label);
    runner.step();

    ASSERT_EQ(runner.lastDrawList().size(), 1u);
    const auto& drawn = std::get<engine::DrawLabel>(runner.lastDrawList().items()[0]);
    EXPECT_EQ(drawn.lines, std::vector<std::string>{"SCORE"});
    EXPECT_EQ(drawn.fontFile, "fonts/arial.ttf");
    // Five characters of 6 points by one line of 10.
    EXPECT_EQ(drawn.box, engine::Rect(0, 0, 30, 10));
    EXPECT_EQ(drawn.hAlignment, engine::TextHAlignment::CENTER);
    // The opacity replaces the opaque alpha: 255 × 51 / 255 = 51.
    EXPECT_EQ(drawn.color, engine::Color4B(255, 200, 0, 51));
    // The label is anchored at its centre, so its corner lies at (160 - 15, 240 - 5).
    EXPECT_EQ(drawn.transform.apply(engine::Vec2()), engine::Vec2(145, 235));
}

} // namespace
