// The service facades over the recording fakes on the game runner with the build's resource
// root (the runner drops every facade, the pacing, the stopwatches and the configuration
// before and after each test), the fakes installed.
#pragma once

#include "Classes/shell/PluginUtils.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameProcessState.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>

namespace pellora_test {

inline platform_headless::HeadlessOptions servicesOptions() {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    return options;
}

class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() : runner(servicesOptions()) { pellora::PluginUtils::install(fakes.set()); }

    // A fresh process's services again, the same fakes installed.
    void restartServices() {
        pellora::testing::resetGameProcessState();
        pellora::PluginUtils::install(fakes.set());
        fakes.log->clear();
    }

    pellora::testing::GameRunner runner;
    plugins::RecordingPlugins fakes;
};

} // namespace pellora_test
