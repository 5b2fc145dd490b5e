/*
 * Keeps the games state in memory and mirrors it to one JSON file. load() comes first: it fixes
 * the path, clears the state and fills it through readState(), which passes over what it cannot
 * use and counts it. Each change then goes through save(), which writes the whole state again
 * rather than a difference. Because of that, a partly read file must be copied aside before the
 * first save, and _savesHeld blocks saving when the copy fails.
 */
#include "plugins/local/LeaderboardStore.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonReader.h"
#include "engine/files/SetAside.h"
#include "engine/files/StoredFile.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utility>

namespace plugins {

namespace {

constexpr const char* kTag = "games";

// Reads what the document holds into store's fields; returns how many entries could not be
// read.
int readState(const rapidjson::Value& document, bool& signedIn,
              std::map<std::string, std::vector<LeaderboardStore::Entry>>& boards,
              std::map<std::string, LeaderboardStore::Achievement>& achievements) {
    // Counts what was present but unusable. A missing section is not counted and leaves the empty
    // value load() has just set, so a file holding only "signedIn" reads with 0 skipped.
    int skipped = 0;
    if (document.HasMember("signedIn")) {
        if (document["signedIn"].IsBool()) {
            signedIn = document["signedIn"].GetBool();
        } else {
            ++skipped;
        }
    }
    if (document.HasMember("boards") && !document["boards"].IsObject()) {
        // A section of the wrong type counts as one, however much it holds.
        ++skipped;
    } else if (document.HasMember("boards")) {
        for (const auto& board : document["boards"].GetObject()) {
            if (!board.value.IsArray()) {
                ++skipped;
                continue;
            }
            for (const auto& item : board.value.GetArray()) {
                // Each member is checked for presence and type before it is read, since
                // rapidjson's getters require the matching type. IsInt also refuses 12.5 and
                // numbers beyond 32 bits such as 3000000000. A bad entry costs only itself; its
                // neighbours on the board are still read.
                if (!item.IsObject() || !item.HasMember("player") || !item["player"].IsString() ||
                    !item.HasMember("score") || !item["score"].IsInt() || !item.HasMember("time") ||
                    !item["time"].IsInt64()) {
                    ++skipped;
                    continue;
                }
                // The board comes into being with its first readable entry, so one with an empty
                // array, or with no usable entry, is absent from the map and from the next save.
                boards[board.name.GetString()].push_back(
                    {item["player"].GetString(), item["score"].GetInt(), item["time"].GetInt64()});
            }
        }
    }
    if (document.HasMember("achievements") && !document["achievements"].IsObject()) {
        ++skipped;
    } else if (document.HasMember("achievements")) {
        for (const auto& item : document["achievements"].GetObject()) {
            if (!item.value.IsObject() || !item.value.HasMember("steps") ||
                !item.value["steps"].IsInt() || !item.value.HasMember("unlocked") ||
                !item.value["unlocked"].IsBool()) {
                ++skipped;
                continue;
            }
            // Assigned rather than appended: if a name occurs twice in the file, the later one
            // stands.
            achievements[item.name.GetString()] = {item.value["steps"].GetInt(),
                                                   item.value["unlocked"].GetBool()};
        }
    }
    return skipped;
}

} // namespace

LeaderboardStore::LeaderboardStore(std::string path) : _path(std::move(path)) {}

void LeaderboardStore::load() {
    // Resolved here and not in the constructor, so the platform's folder is asked for only when
    // loading. The result is kept for save() and later loads.
    if (_path.empty()) {
        _path = engine::FileUtils::getInstance().getWritablePath() + kFileName;
    }
    _signedIn = false;
    _boards.clear();
    _achievements.clear();
    // A fresh load decides anew whether saving is allowed; a hold from an earlier load does not
    // carry over.
    _savesHeld = false;
    int skipped = 0;
    std::vector<uint8_t> partlyRead;
    engine::loadStoredFile(
        _path, kTag, "the boards start empty",
        [&](const std::vector<uint8_t>& bytes, std::string& error) {
            rapidjson::Document document;
            if (!engine::readJson(std::string(bytes.begin(), bytes.end()), document, error)) {
                return false;
            }
            if (!document.IsObject()) {
                error = "it holds no JSON object";
                return false;
            }
            skipped = readState(document, _signedIn, _boards, _achievements);
            // The raw bytes are kept only when something was skipped, as the copy set aside must
            // hold the file as it was and not as it was understood.
            if (skipped > 0) {
                partlyRead = bytes;
            }
            return true;
        });
    if (skipped == 0) {
        return;
    }
    // The next save writes only what could be read: the whole file is kept first, so a best
    // score in an entry this version cannot read is not gone for good.
    const std::string aside = engine::keepCopyAside(_path, partlyRead);
    const char* entries = skipped == 1 ? "entry" : "entries";
    if (aside.empty()) {
        // From here on changes live in memory only, because save() returns at once while this is
        // set.
        _savesHeld = true;
        engine::logError(kTag,
                         "%s: %d %s cannot be read and the file cannot be copied aside; it is "
                         "left as it is and changes stay for this run",
                         _path.c_str(), skipped, entries);
        return;
    }
    engine::logWarning(kTag, "%s: %d %s cannot be read; the whole file is kept as %s",
                       _path.c_str(), skipped, entries, aside.c_str());
}

void LeaderboardStore::setSignedIn(bool signedIn) {
    _signedIn = signedIn;
    save();
}

bool LeaderboardStore::submit(const std::string& board, const std::string& player, int32_t score,
                              int64_t time) {
    std::vector<Entry>& entries = _boards[board];
    auto mine = std::find_if(entries.begin(), entries.end(),
                             [&](const Entry& entry) { return entry.player == player; });
    // An equal score is refused too, so the earlier time stays and keeps its place in a tie. With
    // a best of 1200, another 1200 returns false and changes nothing, while 1300 replaces both
    // score and time.
    if (mine != entries.end() && mine->score >= score) {
        return false;
    }
    if (mine != entries.end()) {
        *mine = {player, score, time};
    } else {
        entries.push_back({player, score, time});
    }
    // The result tells whether the score became the player's best, not whether it reached the
    // disk: true is returned even when the write fails or is held.
    save();
    return true;
}

std::vector<LeaderboardStore::Entry> LeaderboardStore::entries(const std::string& board) const {
    const auto found = _boards.find(board);
    if (found == _boards.end()) {
        return {};
    }
    // Sorts a copy, so the stored order stays that of insertion. Scores 900 at time 20, 1200 at 30
    // and 900 at 10 come back as 1200, 900 at 10, 900 at 20.
    std::vector<Entry> sorted = found->second;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.time < b.time;
    });
    return sorted;
}

void LeaderboardStore::unlock(const std::string& name) {
    // An unknown name is created here with 0 steps. Unlocking leaves the steps alone, and
    // increment() in turn never unlocks.
    _achievements[name].unlocked = true;
    save();
}

void LeaderboardStore::increment(const std::string& name, int steps) {
    _achievements[name].steps += steps;
    save();
}

void LeaderboardStore::save() {
    if (_savesHeld) {
        return; // load() said why
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("signedIn");
    writer.Bool(_signedIn);
    writer.Key("boards");
    writer.StartObject();
    // The map is walked in key order, so boards are written sorted by name whatever order they
    // were added in.
    for (const auto& [board, entries] : _boards) {
        writer.Key(board.c_str(), static_cast<rapidjson::SizeType>(board.size()));
        writer.StartArray();
        for (const Entry& entry : entries) {
            writer.StartObject();
            writer.Key("player");
            writer.String(entry.player.c_str(),
                          static_cast<rapidjson::SizeType>(entry.player.size()));
            writer.Key("score");
            writer.Int(entry.score);
            writer.Key("time");
            writer.Int64(entry.time);
            writer.EndObject();
        }
        writer.EndArray();
    }
    writer.EndObject();
    writer.Key("achievements");
    writer.StartObject();
    for (const auto& [name, achievement] : _achievements) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.StartObject();
        writer.Key("steps");
        writer.Int(achievement.steps);
        writer.Key("unlocked");
        writer.Bool(achievement.unlocked);
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
    // GetSize() leaves out the terminating zero, so only the JSON text itself goes into the file.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.GetString());
    std::string error;
    if (!engine::Platform::files().writeBytesAtomically(
            _path, std::vector<uint8_t>(bytes, bytes + text.GetSize()), error)) {
        // The state in memory is not rolled back. As each save writes everything, the next one
        // that succeeds also stores this change.
        _saveLog.failed(_path, error, "the change stays for this run only");
        return;
    }
    _saveLog.succeeded(_path);
}

} // namespace plugins
