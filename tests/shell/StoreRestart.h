// Reading the settings store back as the next process would: whatever was not flushed is gone.
#pragma once

#include "engine/files/SettingsStore.h"
#include "platform/headless/HeadlessRunner.h"

namespace pellora::testing {

inline void restartSettingsStore(const platform_headless::HeadlessRunner& runner) {
    engine::SettingsStore::getInstance().close();
    engine::SettingsStore::getInstance().open(runner.writableFolder());
}

} // namespace pellora::testing
