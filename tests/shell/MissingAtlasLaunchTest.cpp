// The launch with one start-up atlas missing, each in turn: the game goes on without that
// atlas's pictures, the menu keeps its buttons, a tap reaches a Level game that can be aimed
// and shot, its pause button still opens the settings, and every missing picture is logged
// once.
#include "Classes/screens/MainMenu.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/StartupAtlases.h"
#include "engine/scene/ControlButton.h"
#include "tests/services/LogCapture.h"
#include "tests/shell/LaunchedGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using pellora_test::copyResourcesWithoutAtlases;
using pellora_test::LaunchedGame;
using pellora_test::launchOptions;
namespace fs = std::filesystem;

// Each log line that speaks of a sprite frame, with how often it came.
std::map<std::string, int> frameLines(const pellora_test::LogCapture& log) {
    std::map<std::string, int> seen;
    for (const auto& line : log.lines()) {
        if (line.message.find("frame") != std::string::npos) {
            ++seen[line.tag + ": " + line.message];
        }
    }
    return seen;
}

void expectTappable(const engine::Node* node, const char* what) {
    ASSERT_NE(node, nullptr) << what;
    EXPECT_TRUE(node->isVisible()) << what;
    EXPECT_GE(node->getContentSize().width, 44.0f) << what;
    EXPECT_GE(node->getContentSize().height, 44.0f) << what;
}

TEST(MissingAtlasLaunch, WithoutAnyOneAtlasTheMenuHasItsButtonsAndATapReachesALevelGame) {
    const fs::path root = fs::temp_directory_path() /
                          ("pellora-missing-atlas-" + std::to_string(static_cast<long>(getpid())));
    for (const std::string& atlas : pellora::startupAtlasNames(pellora::CURRENT_ITEM_TYPE)) {
        SCOPED_TRACE("without " + atlas);
        copyResourcesWithoutAtlases(root, {atlas});

        pellora_test::LogCapture log;
        LaunchedGame game(launchOptions({405, 720}, root.string() + "/"));
        ASSERT_TRUE(game.launch());
        game.runner.advance(2.6);
        if (pellora::CURRENT_ITEM_TYPE != 0) {
            auto* menu = LaunchedGame::screenAs<pellora::MainMenu>();
            ASSERT_NE(menu, nullptr) << LaunchedGame::screen();
            expectTappable(menu->getEndlessButton(), "the endless button");
            expectTappable(menu->getLevelButton(), "the level button");
            game.runner.tapNode(*menu->getLevelButton());
            game.runner.advance(0.5);
        }
        ASSERT_EQ(LaunchedGame::screen(), "MainGame-Level") << game.runner.dumpScene();

        // Aiming draws the guide's dots afresh on every move, and the shot lays new eggs.
        game.runner.touchBegan({100, 300});
        for (float x = 100; x <= 180; x += 4) {
            game.runner.step();
            game.runner.touchMoved({x, 300});
        }
        game.runner.touchEnded({180, 300});
        game.runner.advance(1.5);

        engine::Node* pause = game.runner.findNode("btnPause");
        expectTappable(pause, "the pause button");
        game.runner.tapNode(*pause);
        game.runner.advance(0.5);
        EXPECT_NE(game.runner.dumpScene().find("SettingPopup"), std::string::npos)
            << game.runner.dumpScene();

        EXPECT_EQ(log.count("atlas " + atlas + ".plist not found"), 1u) << log.text();
        for (const auto& [line, times] : frameLines(log)) {
            EXPECT_EQ(times, 1) << line;
        }
    }
    fs::remove_all(root);
}

} // namespace
