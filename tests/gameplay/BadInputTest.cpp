// Broken layouts and stored values: each is logged once and the game goes on as well as it
// can, losing nothing the player has won.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/level/LevelManager.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/gameplay/LevelGameFixture.h"
#include "tests/services/LogCapture.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace gameplay_test {
namespace {

// Straight up as an angle in radians, a quarter turn from the x axis.
const float kUp = static_cast<float>(M_PI / 2);

// Reads the layout the game ships with, so the tests break one detail of real data. If the file
// cannot be opened the text is empty, and the search in replaced() then fails the test.
std::string gameLayout() {
    std::ifstream file(PELLORA_SOURCE_DIR "/assets/layouts/MainGame-Level.layout");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Changes the first occurrence only. A missing text fails the test but does not stop it, and the
// layout comes back unchanged; without that check a renamed member would leave the layout whole
// and the test with nothing broken to look at.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the text twice
// still counts once.
size_t count(const pellora_test::LogCapture& log, const std::string& text) {
    size_t found = 0;
    for (const auto& line : log.lines()) {
        found += line.message.find(text) != std::string::npos;
    }
    return found;
}

using BadInputTest = LevelGameFixture;

TEST_F(BadInputTest, AMissingOrWrongKindMemberIsLoggedAndTheGamePlaysOn) {
    std::string layout = replaced(gameLayout(), R"("member": "stone2", )", "");
    // The level label bound to a sprite.
    layout = replaced(layout, R"({ "kind": "Label", "member": "levelLabel")",
                      R"({ "kind": "Sprite", "frame": "dot.png", "member": "levelLabel")");
    overrideLayout("MainGame-Level.layout", layout);
    // Capturing starts before the level does, because both messages are expected while its layout
    // is being loaded.
    pellora_test::LogCapture log;
    startLevel(2);
    EXPECT_EQ(count(log, "member \"stone2\" is missing"), 1u) << log.text();
    EXPECT_EQ(count(log, "MainGame.cpp function:onAssignMember"), 1u) << log.text();
    // Being ready is asserted, so a game stuck by the broken members fails here and not later as a
    // puzzling lack of events.
    ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
    shoot(kUp);
    EXPECT_EQ(takeEvents(), "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1");
}

TEST_F(BadInputTest, ALayoutWithoutALevelRootGivesNoScene) {
    // This layout is well formed, unlike the one in the end popup test; only its root is of the
    // wrong kind.
    overrideLayout("MainGame-Level.layout",
                   R"({"format": "pellora-layout", "version": 1, "root": {"kind": "Layer"}})");
    startServices();
    pellora_test::LogCapture log;
    EXPECT_EQ(pellora::MainGame::Level::scene(), nullptr);
    EXPECT_EQ(count(log, "gives no Level scene"), 1u) << log.text();
}

TEST_F(BadInputTest, WithoutTheEndPopupAWinStoresItsProgressAndTheNextLevelStarts) {
    // Not parseable at all, so no popup can be built from it.
    overrideLayout("EndPopup.layout", "{ not a layout");
    startLevelReadyToShoot(5);
    layClearingBoard();
    game()->getCurrentEgg()->setEggType(0);
    pellora_test::LogCapture log;
    shoot(kUp);
    // No popup is there to be tapped, so the level index reaching 6 shows that the win moved the
    // game on by itself.
    ASSERT_TRUE(stepUntil([this] { return game()->getLevelManager()->getLevelIndex() == 6; }));
    EXPECT_EQ(count(log, "EndPopup.layout gives no popup"), 1u) << log.text();
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 6);
    EXPECT_EQ(pellora::data::CompleteCounter.get(), 2);
    // A next level that had started with input still locked would pass the checks above.
    EXPECT_FALSE(game()->getInputLocked());
}

TEST_F(BadInputTest, AStoredLevelBelowOneStartsLevelOneAndStoresIt) {
    startServices();
    // Zero is the nearest value below the first level. It has to be stored before the scene is
    // made.
    pellora::data::CurrentLevel.set(0);
    pellora_test::LogCapture log;
    engine::Scene* scene = pellora::MainGame::Level::scene();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance().runWithScene(scene);
    runner().step();
    EXPECT_EQ(count(log, "below 1"), 1u) << log.text();
    // The corrected level is checked both in the store and in the running game, as either could be
    // right without the other.
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 1);
    EXPECT_EQ(game()->getLevelManager()->getLevelIndex(), 1);
}

} // namespace
} // namespace gameplay_test
