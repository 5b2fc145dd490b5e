// The service facades over the recording fakes on a headless runner with the build's resource
// root: the fakes installed, the configuration file read afresh, and every facade, the pacing
// and the stopwatches dropped before and after each test.
#pragma once

#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/TimeUtils.h"
#include "platform/headless/HeadlessRunner.h"
#include "plugins/testing/RecordingPlugins.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pellora_test {

inline platform_headless::HeadlessOptions servicesOptions() {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    return options;
}

class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() : runner(servicesOptions()) {
        resetServices();
        pellora::PluginUtils::install(fakes.set());
    }
    ~ServicesFixture() override { resetServices(); }

public:
    static void resetServices() {
        pellora::PluginUtils::resetProcessState();
        pellora::TimeUtils::resetProcessState();
        pellora::GameConfig::resetProcessState();
    }

protected:
    platform_headless::HeadlessRunner runner;
    plugins::RecordingPlugins fakes;
};

} // namespace pellora_test
