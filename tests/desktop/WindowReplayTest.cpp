// The window runs the game in fixed steps: its speed is the same at any display rate, and a game
// played in it (SDL events pushed into SDL's own queue, as a player's would arrive) replays on
// the headless player to the same state, from the record of the whole run and from the one F12
// saved on the way.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "app/desktop/WindowRecorder.h"
#include "app/headless/GameStateTrace.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/ClockSource.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlApplication.h"
#include "plugins/local/LocalPlugins.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialogManager.h"
#include "testing/GameProcessState.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using platform_sdl::SdlApplication;

constexpr int kFrameWidth = 405;
constexpr int kFrameHeight = 720;
constexpr uint32_t kSeed = 5;

// The real clock of a display that shows `rate` frames a second: each frame comes one period
// after the last.
class DisplayClock : public engine::ClockSource {
public:
    void nextFrame(int rate) { _microseconds += 1000000 / rate; }
    int64_t monotonicMicroseconds() const override { return _microseconds; }
    int64_t wallMilliseconds() const override { return 0; }

private:
    int64_t _microseconds = 0;
};

// The game's desktop application offscreen on a fresh engine, game and data folder; it puts
// the process-wide state back when it goes.
class DesktopGame {
public:
    // The run ends after runTime seconds of game time (negative: when the game ends).
    explicit DesktopGame(engine::Application* application = nullptr, double runTime = -1.0) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::resetEngineState();
        pellora::testing::resetGameProcessState();
        engine::Random::seed(kSeed);
        std::random_device seed;
        _folder = fs::temp_directory_path() /
                  ("pellora-replay-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(_folder);
        platform_sdl::SdlApplicationOptions options;
        options.offscreen = true;
        options.silent = true;
        options.frameWidth = kFrameWidth;
        options.frameHeight = kFrameHeight;
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        options.writableFolder = _folder.string() + "/";
        options.runTime = runTime;
        app = std::make_unique<SdlApplication>(options, application);
    }
    ~DesktopGame() {
        engine::resetEngineState();
        pellora::testing::resetGameProcessState();
        context = nullptr;
        app.reset();
        engine::AutoreleasePool::current().drain();
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    const fs::path& folder() const { return _folder; }

    // A left-button event at a design point, pushed into SDL's queue for the next frame.
    void pushMouse(Uint32 type, const Vec2& point) const {
        const engine::View& view = *app->view();
        SDL_Event event{};
        event.type = type;
        const int x = static_cast<int>(point.x * view.getScaleX());
        const int y = static_cast<int>(kFrameHeight - point.y * view.getScaleY());
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // A key's press (SDL_KEYDOWN) or release, pushed into SDL's queue for the next frame.
    static void pushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Pressed and let go in the same frame.
    static void pushKey(SDL_Keycode key) {
        pushKey(SDL_KEYDOWN, key);
        pushKey(SDL_KEYUP, key);
    }

    std::unique_ptr<SdlApplication> app;
    engine::RefPtr<pellora::Context> context;

private:
    fs::path _folder;
};

Vec2 worldOf(const engine::Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

// Where a shot at 1.2 radians from the left is aimed: 100 points from the current egg.
Vec2 aimPoint() {
    const pellora::EggSprite* current = pellora::MainGame::getInstance()->getCurrentEgg();
    return worldOf(*current) + Vec2(-std::cos(1.2f), std::sin(1.2f)) * 100.0f;
}

// Level 1 played on a display of `rate` frames a second through the window's step loop: the
// first egg lands (41 steps: the first display frame runs one, then they come in whole display
// frames), a shot is aimed and let go, and the game runs to 0.2 s after it.
// The game's state then, with the display frames it took.
struct RatedRun {
    std::string state;
    int displayFrames = 0;
    bool flying = false;
};

RatedRun playAt(int rate) {
    DesktopGame game;
    RatedRun run;
    EXPECT_TRUE(game.app->isReady());
    plugins::RecordingPlugins fakes;
    pellora::PluginUtils::install(fakes.set());
    game.context = pellora::Context::create();
    pellora::PluginUtils::initialize();
    engine::Director::getInstance().runWithScene(pellora::MainGame::Level::scene());
    DisplayClock display;
    game.app->setRealClock(display);
    const auto runTo = [&](uint64_t step) {
        while (game.app->stepsRun() < step) {
            display.nextFrame(rate);
            game.app->runDueSteps();
            ++run.displayFrames;
        }
        EXPECT_EQ(game.app->stepsRun(), step) << "no display frame ran past the step";
    };
    runTo(41);
    const Vec2 aim = aimPoint();
    game.pushMouse(SDL_MOUSEBUTTONDOWN, aim);
    runTo(43);
    game.pushMouse(SDL_MOUSEBUTTONUP, aim);
    runTo(43 + 12);
    run.flying = pellora::MainGame::getInstance()->getMovingEgg() != nullptr;
    run.state = pellora::headless::gameStateText();
    pellora::PluginUtils::install({});
    return run;
}

TEST(WindowSteps, TheGameRunsAtTheSameSpeedAt30_60And144DisplayFramesASecond) {
    const RatedRun at60 = playAt(60);
    EXPECT_TRUE(at60.flying) << "the shot is in flight when the states are compared";
    EXPECT_EQ(at60.displayFrames, 55);
    const RatedRun at30 = playAt(30);
    EXPECT_EQ(at30.state, at60.state);
    EXPECT_EQ(at30.displayFrames, 28) << "two steps a display frame after the first";
    const RatedRun at144 = playAt(144);
    EXPECT_EQ(at144.state, at60.state);
    EXPECT_GE(at144.displayFrames, 130) << "most display frames run no step";
}

// Runs a shell command; its standard output.
std::string output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return text;
    }
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, got);
    }
    pclose(pipe);
    return text;
}

// The last line of pellora-headless replaying the record with its trace, in a data folder of
// its own that starts with the settings file given (or none).
std::string replayedLastLine(const fs::path& record, const fs::path& settings) {
    static int replays = 0;
    const fs::path data = record.parent_path() / ("data-" + std::to_string(++replays));
    fs::create_directories(data);
    if (!settings.empty()) {
        fs::copy_file(settings, data / "settings.plist");
    }
    const std::string trace = output("'" PELLORA_HEADLESS_PROGRAM "' --replay '" + record.string() +
                                     "' --data '" + data.string() + "' --trace 2>/dev/null");
    std::istringstream lines(trace);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        last = line + "\n";
    }
    return last;
}

// One step of a played game: at that frame shown, what the player does.
struct Move {
    std::function<bool()> ready; // the move waits for this
    std::function<void()> make;
};

TEST(WindowReplay, AGamePlayedInTheWindowReplaysHeadlessToTheSameState) {
    pellora::AppDelegate delegate;
    // 12 s of game time: the splash, the menu, and the moves.
    DesktopGame game(&delegate, 12.0);
    ASSERT_TRUE(game.app->isReady());
    pellora::PluginUtils::install(plugins::makeLocalPlugins(
        pellora::GameConfig::shared().serviceConfig(pellora::CURRENT_ITEM_TYPE)));
    // The player has reached level 3: the game and its replay start there.
    pellora::data::CurrentLevel.set(3);
    engine::SettingsStore::getInstance().flush();
    const fs::path launchSettings = game.folder() / "launch-settings.plist";
    fs::copy_file(game.folder() / "settings.plist", launchSettings);
    WindowRecorder recorder(*game.app, kSeed);

    // The game waits for a shot: the current egg rests in the launcher.
    const auto inGame = [] {
        pellora::MainGame* g = pellora::MainGame::getInstance();
        const pellora::EggSprite* current = g ? g->getCurrentEgg() : nullptr;
        return current && !g->getMovingEgg() && current->getParent() == g->getItemContainer() &&
               current->getNumberOfRunningActions() == 0;
    };
    const auto node = [](const char* name) -> engine::Node* {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        return scene ? platform_headless::HeadlessRunner::findNode(*scene, name) : nullptr;
    };
    const auto kinds = [] {
        const pellora::MainGame* g = pellora::MainGame::getInstance();
        return std::make_pair(g->getCurrentEgg()->getEggType(),
                              g->getThrower()->getItem()->getEggType());
    };
    std::pair<int, int> kindsBeforeSwap;
    std::pair<int, int> kindsAfterSwap;
    std::string stateAtReplayKey;
    Vec2 aim;
    const std::vector<Move> moves = {
        // The bubble edition's menu leads to the game; the egg edition starts in it.
        {[&] { return inGame() || node("btnLevel"); },
         [&] {
             if (!inGame()) {
                 game.pushMouse(SDL_MOUSEBUTTONDOWN, worldOf(*node("btnLevel")));
             }
         }},
        {[] { return true; },
         [&] {
             if (!inGame()) {
                 game.pushMouse(SDL_MOUSEBUTTONUP, worldOf(*node("btnLevel")));
             }
         }},
        {inGame, [&] { game.pushMouse(SDL_MOUSEBUTTONDOWN, aim = aimPoint()); }},
        {[] { return true; }, [&] { game.pushMouse(SDL_MOUSEMOTION, aim + Vec2(3, 1)); }},
        {[] { return true; }, [&] { game.pushMouse(SDL_MOUSEBUTTONUP, aim + Vec2(3, 1)); }},
        // The shot lands; then a tap on the current egg swaps it with the thrower's.
        {inGame,
         [&] {
             kindsBeforeSwap = kinds();
             game.pushMouse(SDL_MOUSEBUTTONDOWN,
                            worldOf(*pellora::MainGame::getInstance()->getCurrentEgg()));
         }},
        {[] { return true; },
         [&] {
             game.pushMouse(SDL_MOUSEBUTTONUP,
                            worldOf(*pellora::MainGame::getInstance()->getCurrentEgg()));
         }},
        // Left held turns the aim, Space shoots along it.
        {inGame,
         [&] {
             kindsAfterSwap = kinds();
             DesktopGame::pushKey(SDL_KEYDOWN, SDLK_LEFT);
         }},
        {[] { return true; }, [] { DesktopGame::pushKey(SDL_KEYUP, SDLK_LEFT); }},
        {[] { return true; }, [] { DesktopGame::pushKey(SDLK_SPACE); }},
        // The menu key opens the pause popup; F12 saves a replay (it goes in with the next
        // frame's events, before its step), the back key does nothing there.
        {inGame, [] { DesktopGame::pushKey(SDLK_F1); }},
        {[] { return qv::QVDialogManager::getInstance()->getCurrentDialog() != nullptr; },
         [&] {
             DesktopGame::pushKey(SDLK_F12);
             stateAtReplayKey = pellora::headless::formatTraceLine(
                 static_cast<long>(game.app->stepsRun()), pellora::headless::gameStateText());
         }},
        {[] { return true; }, [] { DesktopGame::pushKey(SDLK_ESCAPE); }},
    };
    size_t next = 0;
    uint64_t waited = 0;
    game.app->setFrameShownHandler([&](uint64_t) {
        // Each move a third of a second after the last at the earliest (the game refuses a
        // touch within 350 ms of the one before).
        if (next >= moves.size() || ++waited < 22 || !moves[next].ready()) {
            return;
        }
        moves[next].make();
        ++next;
        waited = 0;
    });
    std::string lastState;
    game.app->setRunEndHandler([&] {
        lastState = pellora::headless::formatTraceLine(static_cast<long>(game.app->stepsRun()),
                                                       pellora::headless::gameStateText());
    });
    ASSERT_EQ(game.app->run(), 0);
    ASSERT_EQ(next, moves.size()) << "every move was made";
    const fs::path whole = game.folder() / "whole.record";
    std::string error;
    ASSERT_TRUE(recorder.save(whole.string(), error)) << error;
    pellora::PluginUtils::install({});

    // The record holds the shots, the swap's tap and the keys.
    std::ifstream in(whole);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nmode launch\n"), std::string::npos);
    EXPECT_NE(text.find(" touch moved 0 "), std::string::npos);
    for (const char* line : {" key left down\n", " key left up\n", " key space down\n",
                             " key menu up\n", " key back up\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_NE(lastState.find("shots=2 "), std::string::npos) << lastState;
    EXPECT_EQ(kindsAfterSwap, std::make_pair(kindsBeforeSwap.second, kindsBeforeSwap.first));
    EXPECT_EQ(replayedLastLine(whole, launchSettings), lastState);

    // F12 saved the run up to its step into the data folder, and the settings of its launch
    // beside it.
    std::vector<fs::path> saved;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.folder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pellora-", 0) == 0 && entry.path().extension() == ".record") {
            saved.push_back(entry.path());
        }
    }
    ASSERT_EQ(saved.size(), 1u);
    fs::path settings = saved[0];
    settings.replace_extension(".settings.plist");
    EXPECT_EQ(replayedLastLine(saved[0], settings), stateAtReplayKey);
    EXPECT_NE(replayedLastLine(saved[0], {}), stateAtReplayKey)
        << "from no settings the game starts at level 1";
    EXPECT_NE(stateAtReplayKey.find("popup=SettingPopup"), std::string::npos) << stateAtReplayKey;
}

} // namespace
