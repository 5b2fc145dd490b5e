// An Endless layout that is missing, broken, of another class or short of members: one log
// line naming the file and no scene, or a game that does without what is missing.
#include "Classes/gameplay/MainGameEndless.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/ControlButton.h"
#include "tests/gameplay/EndlessGameFixture.h"
#include "tests/services/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gameplay_test {
namespace {

std::string readLayout(const std::string& name) {
    std::ifstream file(engine::FileUtils::getInstance().fullPathForFilename(name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class EndlessLayoutFaults : public EndlessGameFixture {
protected:
    // The game finds this text first when it opens "MainGame-Endless.layout".
    void layoutReads(const std::string& text) {
        const std::string folder = runner().writableFolder() + "/override";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/MainGame-Endless.layout") << text;
        std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
        paths.insert(paths.begin(), folder);
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }
    // The Endless layout without the member nodes of these names.
    static std::string without(std::string text, const std::vector<std::string>& members) {
        for (const std::string& member : members) {
            const size_t at = text.find("\"member\": \"" + member + "\"");
            const size_t start = text.rfind('{', at);
            size_t end = start;
            for (int depth = 0; end < text.size(); ++end) {
                depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            // The comma after it goes with it, or, for the last of a list, the one before.
            const size_t after = text.find_first_not_of(" \n", end + 1);
            const size_t before = text.find_last_not_of(" \n", start - 1);
            const bool commaAfter = text[after] == ',';
            const size_t from = !commaAfter && text[before] == ',' ? before : start;
            const size_t to = commaAfter ? after + 1 : end + 1;
            text.erase(from, to - from);
        }
        return text;
    }
};

TEST_F(EndlessLayoutFaults, NoSceneFromABadLayout) {
    enum class Fault { Missing, NotJson, LevelRoot };
    struct Case {
        Fault fault;
        const char* logged;
    };
    const Case cases[] = {
        {Fault::Missing, "MainGame-Endless.layout"},
        {Fault::NotJson, "MainGame-Endless.layout: not JSON"},
        {Fault::LevelRoot, "MainGame-Endless.layout gives no Endless scene (root MainGame-Level)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        prepareGame();
        switch (c.fault) {
        case Fault::Missing: // no folder holds it
            engine::FileUtils::getInstance().setSearchPaths({runner().writableFolder()});
            break;
        case Fault::NotJson:
            layoutReads("{ \"format\": \"pellora-layout\", ");
            break;
        case Fault::LevelRoot:
            layoutReads(readLayout("MainGame-Level.layout"));
            break;
        }
        pellora_test::LogCapture log;
        EXPECT_FALSE(openScene());
        EXPECT_EQ(log.count(c.logged), 1u) << log.text();
        EXPECT_EQ(log.count("MainGame-Endless.layout"), 1u) << log.text();
        endGame();
    }
}

// Without "btnUp" nothing is offered; without "overLine" the line is the board's bottom edge,
// and the game ends when the lowest row has sunk 9 points below it, as with the line.
TEST_F(EndlessLayoutFaults, AGameWithoutLineOrUpButton) {
    prepareGame();
    setVideoReady(true);
    layoutReads(without(readLayout("MainGame-Endless.layout"), {"btnUp", "overLine"}));
    pellora_test::LogCapture log;
    ASSERT_TRUE(openScene()) << log.text();
    EXPECT_GE(log.count("overLine"), 1u) << log.text();
    pellora::MainGame::Endless* g = game();
    EXPECT_EQ(g->getUpButton(), nullptr);
    EXPECT_FLOAT_EQ(g->getLineY(), g->getBoardRect().origin.y);
    ASSERT_TRUE(stepUntil([g] { return g->getInputLocked(); }, 92 * 60));
    EXPECT_NEAR(gameFrames() / 60.0, 90.95, 0.01);
    EXPECT_TRUE(stepUntil([this] { return topDialog() != nullptr; }, 120));
}

} // namespace
} // namespace gameplay_test
