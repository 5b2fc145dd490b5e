// Fuzz target: any bytes as the desktop games service's leaderboards.json, loaded the way the
// game loads it at start. Never a crash; and whatever the store then saves loads again without
// a complaint, with the same sign-in, scores and achievements.
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "fuzz/driver/MemoryFileSystem.h"
#include "plugins/local/LeaderboardStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

int complaints = 0;

bool sameEntries(const plugins::LeaderboardStore& a, const plugins::LeaderboardStore& b) {
    for (const char* board : {"Level", "HighLevel", "Endless"}) {
        const auto left = a.entries(board);
        const auto right = b.entries(board);
        if (left.size() != right.size())
            return false;
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i].player != right[i].player || left[i].score != right[i].score ||
                left[i].time != right[i].time)
                return false;
        }
    }
    return true;
}

bool sameAchievements(const plugins::LeaderboardStore& a, const plugins::LeaderboardStore& b) {
    if (a.achievements().size() != b.achievements().size())
        return false;
    for (const auto& [name, achievement] : a.achievements()) {
        const auto found = b.achievements().find(name);
        if (found == b.achievements().end() || found->second.steps != achievement.steps ||
            found->second.unlocked != achievement.unlocked)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel level, const std::string&, const std::string&) {
            complaints += level >= engine::LogLevel::Warning;
        });
        return true;
    }();
    (void)quiet;
    fuzzing::MemoryFileSystem files;
    const std::string path = std::string(files.kFolder) + plugins::LeaderboardStore::kFileName;
    files.files[path] = std::vector<uint8_t>(data, data + size);
    engine::PlatformServices services;
    services.files = &files;
    engine::Platform::install(services);

    plugins::LeaderboardStore store(path);
    store.load();
    store.submit("Endless", "Fuzz", 1, 1); // saves what was read, and one score more

    complaints = 0;
    plugins::LeaderboardStore again(path);
    again.load();
    if (complaints != 0 || again.isSignedIn() != store.isSignedIn() || !sameEntries(store, again) ||
        !sameAchievements(store, again))
        std::abort(); // a saved file that does not load back as it was saved
    engine::Platform::reset();
    return 0;
}
