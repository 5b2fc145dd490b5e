// A running scene on the headless runner for popup tests: a screen node that counts its
// frames (to see it paused), taps at design points, a listener that sees the taps nobody
// swallowed; the game runner leaves the dialog manager clean afterwards.
#pragma once

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "testing/GameRunner.h"
#include "testing/Ticker.h"

#include <gtest/gtest.h>

namespace popup_test {

using pellora::testing::Ticker;

class PopupFixture : public ::testing::Test {
protected:
    // The show and hide slides take 0.3 s; this is comfortably past either.
    static constexpr int kSlideFrames = 24;

    explicit PopupFixture(platform_headless::HeadlessOptions options = {}) : runner(options) {}

    void SetUp() override {
        screen = Ticker::runAsScreen();
        scene = static_cast<engine::Scene*>(screen->getParent());
        // Taps that every node-bound listener let through.
        auto* watcher = engine::EventListenerTouchOneByOne::create();
        watcher->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++tapsPassedThrough;
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(watcher, 1);
        runner.step();
    }

    static engine::EventDispatcher& dispatcher() {
        return *engine::Director::getInstance().getEventDispatcher();
    }
    // Frames the screen beneath the popups ran during one frame.
    int screenFrames() { return pellora::testing::updatesInOneFrame(runner, *screen); }

    pellora::testing::GameRunner runner;
    engine::Scene* scene = nullptr;
    Ticker* screen = nullptr;
    int tapsPassedThrough = 0;
};

} // namespace popup_test
