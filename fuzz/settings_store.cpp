// Fuzz target: any bytes as the settings file, opened the way the game opens it at start.
// Never a crash; a file that is not usable is set aside; and whatever the store then saves
// opens again without a complaint and with the same values.
#include "engine/base/Log.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "fuzz/driver/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

int errorLines = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel level, const std::string&, const std::string&) {
            errorLines += level == engine::LogLevel::Error;
        });
        return true;
    }();
    (void)quiet;
    fuzzing::MemoryFileSystem files;
    const std::string path = std::string(files.kFolder) + engine::SettingsStore::kFileName;
    files.files[path] = std::vector<uint8_t>(data, data + size);
    engine::PlatformServices services;
    services.files = &files;
    engine::Platform::install(services);

    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.open(files.kFolder);
    // The keys the game reads at start, in every type.
    const int level = store.getIntegerForKey("CurrentLevel", 1);
    const std::string text = store.getStringForKey("CurrentLevel");
    const bool music = store.getBoolForKey("music-enable", true);
    const float score = store.getFloatForKey("EndlessHighScore", 0.0f);
    store.setStringForKey("fuzz", std::string(reinterpret_cast<const char*>(data), size));
    if (!store.flush())
        std::abort(); // the memory file system never refuses a write

    errorLines = 0;
    store.open(files.kFolder);
    if (errorLines != 0 || store.getIntegerForKey("CurrentLevel", 1) != level ||
        store.getStringForKey("CurrentLevel") != text ||
        store.getBoolForKey("music-enable", true) != music ||
        !(store.getFloatForKey("EndlessHighScore", 0.0f) == score || score != score))
        std::abort(); // a saved file that does not read back as it was saved
    store.close();
    engine::Platform::reset();
    return 0;
}
