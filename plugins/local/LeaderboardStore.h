// The desktop games service's saved state, leaderboards.json in the writable folder: whether
// the player signed in, each board's best score per player with the time it was made, and the
// achievements. Every change is written at once and atomically (a temporary file renamed over
// the old one). A file that cannot be read is set aside as leaderboards.json.corrupt-<UTC time>
// with one log line and the boards start empty (engine/files/StoredFile.h). Entries that cannot
// be read are left out, and the whole file is first copied to such a name (one line), since the
// next save writes only what was read; when no copy can be made the file is not overwritten
// this run. A failed save is logged once, and once more when saving works again.
//
//   {"signedIn": true,
//    "boards": {"Endless": [{"player": "You", "score": 1234, "time": 1767225600000}]},
//    "achievements": {"first-win": {"steps": 0, "unlocked": true}}}
#pragma once

#include "engine/files/SaveFailureLog.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plugins {

class LeaderboardStore {
public:
    static constexpr const char* kFileName = "leaderboards.json";

    struct Entry {
        std::string player;
        int32_t score = 0;
        int64_t time = 0; // wall milliseconds when the score was made
    };
    struct Achievement {
        int steps = 0;
        bool unlocked = false;
    };

    // path: the file; empty: kFileName in the platform's writable folder at load().
    explicit LeaderboardStore(std::string path = {});

    void load();
    const std::string& path() const { return _path; }

    bool isSignedIn() const { return _signedIn; }
    void setSignedIn(bool signedIn);

    // Keeps the score when it beats the player's best on that board (or is the first).
    // Returns whether it was kept.
    bool submit(const std::string& board, const std::string& player, int32_t score, int64_t time);
    // The board's entries, best first (ties: the earlier first).
    std::vector<Entry> entries(const std::string& board) const;

    void unlock(const std::string& name);
    void increment(const std::string& name, int steps);
    const std::map<std::string, Achievement>& achievements() const { return _achievements; }

private:
    void save();

    std::string _path;
    // Entries could not be read and no copy of the file could be made: saving would lose them.
    bool _savesHeld = false;
    engine::SaveFailureLog _saveLog{"games"};
    bool _signedIn = false;
    std::map<std::string, std::vector<Entry>> _boards;
    std::map<std::string, Achievement> _achievements;
};

} // namespace plugins
