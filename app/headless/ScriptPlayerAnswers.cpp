// The answers of the commands that look: the state line, the board, the aiming arrow, and the
// events, sounds and service calls since the last asking. Other tools parse them: their form
// stays as it is.
#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/level/LevelManager.h"
#include "Classes/services/Audio.h"
#include "app/headless/ScriptPlayer.h"
#include "engine/director/Director.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialog.h"
#include "qv/QVDialogManager.h"
#include "testing/BoardText.h"
#include "testing/GameRunner.h"

#include <cstdio>
#include <ostream>

namespace pellora::headless {
namespace {

using engine::Vec2;
using platform_headless::AudioRecorder;

// Writes a position as two decimals joined by a comma without a space, so that it stays one field
// of an answer: (12.5, 3) gives "12.50,3.00".
std::string point(const Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f", p.x, p.y);
    return text;
}

// A missing egg prints as "-", which keeps it apart from an egg of kind 0.
std::string kindText(const EggSprite* egg) {
    return egg ? std::to_string(egg->getEggType()) : "-";
}

// An empty tail matches nothing here; compared as it is, it would match every path. The size check
// has to come before the subtraction, which would wrap around for a text shorter than the tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return !tail.empty() && text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// Prints one line with the same fields in the same order, whether or not a game is running, so a
// reader need not handle two forms.
void ScriptPlayer::state(std::ostream& out) const {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    const char* sceneName = "none";
    if (running && !running->getChildren().empty()) {
        // The scene is named after the first child of the running scene, not after the scene
        // object itself. A scene without children reads "none", like no scene at all.
        sceneName = running->getChildren().front()->getClassName();
    }
    qv::QVDialog* dialog = qv::QVDialogManager::getInstance()->getCurrentDialog();
    MainGame* g = game();
    EggMatrixManager* rules = g ? g->getMatrixManager() : nullptr;
    out << "scene=" << sceneName;
    // A game that has no matrix manager yet gets the same placeholders as no game. The zeros after
    // counts are written by hand while the other branch loops over kEggKindCount, so a change in
    // the number of kinds has to be made here too.
    if (!g || !rules) {
        out << " mode=- level=0 shots=0 drops=0 current=- thrower=- flying=0 aiming=0 locked=0"
               " eggs=0 counts=0,0,0,0,0,0,0,0 score=0";
    } else {
        // Mode type 0 prints as "level" and any other value as "endless".
        out << " mode=" << (g->getModeType() == 0 ? "level" : "endless")
            << " level=" << (g->getLevelManager() ? g->getLevelManager()->getLevelIndex() : 0)
            << " shots=" << rules->getShots() << " drops=" << rules->getCeilingDrops()
            << " current=" << kindText(g->getCurrentEgg())
            << " thrower=" << kindText(g->getThrower() ? g->getThrower()->getItem() : nullptr)
            << " flying=" << (g->getMovingEgg() ? 1 : 0) << " aiming=" << (g->getAiming() ? 1 : 0)
            << " locked=" << (g->getInputLocked() ? 1 : 0) << " eggs=" << rules->countEggs()
            << " counts=";
        for (int kind = 0; kind < kEggKindCount; ++kind) {
            out << (kind ? "," : "") << rules->getEggCount(kind);
        }
        // Only MainGame::Endless is asked for a score; for another game the cast gives null and
        // the score prints as 0.
        const auto* endless = dynamic_cast<const MainGame::Endless*>(g);
        out << " score=" << (endless ? endless->getScore() : 0);
    }
    // The dialog is printed outside both branches, so one that is open over a menu shows up too.
    out << " dialog=" << (dialog ? dialog->getClassName() : "none") << "\n";
}

void ScriptPlayer::board(std::ostream& out) const {
    MainGame* g = game();
    EggMatrixManager* rules = g ? g->getMatrixManager() : nullptr;
    if (!rules) {
        out << "error: no game board\n";
        return;
    }
    // The bound is inclusive: with a last row of 11, twelve lines are printed, numbered 0 to 11.
    for (int row = 0; row <= rules->getMaxRowDefault(); ++row) {
        out << row << ":";
        // Each symbol gets a space before it, so a row 2 whose text is "a.b" prints as "2: a . b".
        for (char symbol : testing::rowText(*g, row, rules->getMaxColumnDefault())) {
            out << ' ' << symbol;
        }
        out << "\n";
    }
}

void ScriptPlayer::arrow(std::ostream& out) const {
    MainGame* g = game();
    // The arrow and its dots are both used unguarded below, so either one missing ends in the
    // error.
    if (!g || !g->getArrow() || !g->getArrowDots()) {
        out << "error: no aiming arrow\n";
        return;
    }
    const auto& dots = g->getArrowDots()->getChildren();
    char rotation[32];
    std::snprintf(rotation, sizeof rotation, "%.2f", g->getArrow()->getRotation());
    // Positions are in world space, the space aim() also computes its touch point in, so the two
    // can be compared. The checks for empty dots matter because front() and back() of an empty
    // list are undefined.
    out << "rotation=" << rotation << " dots=" << dots.size()
        << " first=" << (dots.empty() ? "-" : point(dots.front()->getWorldPosition()))
        << " last=" << (dots.empty() ? "-" : point(dots.back()->getWorldPosition()))
        << " egg=" << (g->getCurrentEgg() ? point(g->getCurrentEgg()->getWorldPosition()) : "-")
        << "\n";
}

// Asking empties the list, so each answer holds just the events since the previous one.
void ScriptPlayer::events(std::ostream& out) {
    out << "events:";
    for (const std::string& e : _events) {
        out << " " << e;
    }
    out << "\n";
    _events.clear();
}

// The recorder's list is left as it is and _soundsSeen remembers how far it was read, so a sound
// is printed by one asking at most.
void ScriptPlayer::sounds(std::ostream& out) {
    const auto& records = _runner->audio().records();
    out << "sounds:";
    for (; _soundsSeen < records.size(); ++_soundsSeen) {
        const AudioRecorder::Record& record = records[_soundsSeen];
        switch (record.call) {
        case AudioRecorder::Call::PlayEffect:
            // Tries the ids from 0 up to SoundId::Click, so an id added after Click would not be
            // found. The recorded path only has to end in the id's path, the first match wins, and
            // an effect that matches no id prints nothing.
            for (int id = 0; id <= static_cast<int>(SoundId::Click); ++id) {
                if (endsWith(record.path, Audio::getFilePathForSoundId(static_cast<SoundId>(id)))) {
                    out << " effect=" << id;
                    break;
                }
            }
            break;
        case AudioRecorder::Call::PlayMusic:
            // Only the background track is recognised; other music prints the number of
            // MusicId::None.
            out << " music="
                << (endsWith(record.path, Audio::getFilePathForMusicId(MusicId::Background))
                        ? static_cast<int>(MusicId::Background)
                        : static_cast<int>(MusicId::None));
            break;
        case AudioRecorder::Call::PauseMusic:
            out << " music=pause";
            break;
        case AudioRecorder::Call::ResumeMusic:
            out << " music=resume";
            break;
        case AudioRecorder::Call::StopMusic:
            out << " music=stop";
            break;
        // Preloading prints nothing, but the record still counts as seen.
        case AudioRecorder::Call::PreloadEffect:
        case AudioRecorder::Call::PreloadMusic:
            break;
        }
    }
    out << "\n";
}

// Reads the same log as endShownVideos() but with its own position, so printing the calls here
// does not hide a shown video from that method.
void ScriptPlayer::services(std::ostream& out) {
    const auto& lines = _fakes->log->lines();
    out << "services:";
    for (; _servicesSeen < lines.size(); ++_servicesSeen) {
        out << " " << lines[_servicesSeen];
    }
    out << "\n";
}

// The key is repeated as it was asked for, so the answer can be matched to its command.
void ScriptPlayer::stored(const std::string& key, std::ostream& out) const {
    out << key << "=" << engine::SettingsStore::getInstance().getStringForKey(key, "") << "\n";
}

} // namespace pellora::headless
