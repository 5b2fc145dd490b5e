// The start-up's context (resources, atlases, audio, loaders) and the recording services on the
// headless runner, in a 405 × 720 frame (270 points across, narrower than the end popup's panel),
// with a running scene for a popup to show over.
#pragma once

#include "Classes/shell/Context.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace popup_test {

class StartedPopupFixture : public ::testing::Test {
protected:
    // The show and hide slides take 0.3 s; this is comfortably past either.
    static constexpr int kSlideFrames = 24;

    void SetUp() override {
        pellora::PluginUtils::install(fakes.set());
        context = pellora::Context::create();
        ASSERT_NE(context, nullptr);
        pellora::PluginUtils::initialize();
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        runner.step();
    }

    std::vector<std::string> calls(const std::string& prefix) const {
        return fakes.log->linesStartingWith(prefix);
    }

    static platform_headless::HeadlessOptions options() {
        platform_headless::HeadlessOptions built;
        built.framePixels = engine::Size(405, 720);
        built.resourceRoot = PELLORA_RESOURCE_ROOT;
        return built;
    }

    pellora::testing::GameRunner runner{options()};
    plugins::RecordingPlugins fakes;
    engine::RefPtr<pellora::Context> context;
};

} // namespace popup_test
