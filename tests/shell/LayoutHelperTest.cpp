// Opening layouts through the game's loaders: a registered class name builds the game's
// class, and a bare name is read with ".layout" appended together with its timeline players.
#include "Classes/shell/LayoutHelper.h"

#include "Classes/shell/BaseLayer.h"
#include "engine/base/Autoreleased.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"
#include "qv/QVLoader.h"
#include "testing/GameRunner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A minimal game screen whose only addition is a count of its create calls, which tells a screen
// built through the registered loader from a plain Layer.
class TestScreen : public pellora::BaseLayer {
public:
    static TestScreen* create() {
        ++created;
        // init runs in the callback on the new object, and the pool then owns it, so the tests do
        // not delete the screens they open.
        return engine::autoreleased(new TestScreen(), [](TestScreen& screen) { screen.init(); });
    }
    static int created;
};
int TestScreen::created = 0;

class LayoutHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runner is a member and so exists before SetUp; the layout goes into its writable
        // folder, which becomes a search path so that the file is found by name.
        const std::string folder = runner.writableFolder() + "layouts/";
        std::filesystem::create_directories(folder);
        engine::FileUtils::getInstance().addSearchPath(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test opens it.
        std::ofstream(folder + "TestScreen.layout") << R"({
          "format": "pellora-layout", "version": 1,
          "root": { "kind": "Layer", "class": "TestScreen", "children": [
              { "kind": "Node", "id": "spinner" } ] },
          "timelines": [ { "name": "Spin", "duration": 1, "tracks": [
              { "node": "spinner", "property": "rotation",
                "keyframes": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } ] } ] })";
        // The name must equal the "class" in the layout above, as that text is what selects the
        // loader.
        engine::NodeLoaderLibrary::getInstance().registerNodeLoader(
            "TestScreen", qv::QVLoader<TestScreen, engine::LayerLoader>::loader());
        // The counter is static and outlives a fixture; without the reset, screens from an earlier
        // test would be counted.
        TestScreen::created = 0;
    }

    pellora::testing::GameRunner runner;
};

TEST_F(LayoutHelperTest, RegisteredClassNameBuildsTheGameClassThroughItsCreate) {
    engine::Node* root = LayoutHelper::getInstance()->openNode("TestScreen.layout");
    EXPECT_NE(dynamic_cast<TestScreen*>(root), nullptr);
    EXPECT_EQ(TestScreen::created, 1);
}

TEST_F(LayoutHelperTest, BareNameIsReadWithItsExtensionAndItsTimelinePlayers) {
    engine::Node* root = nullptr;
    // The call fills root through the reference and returns the timeline players keyed by node, so
    // the player of the root is looked up with root itself.
    auto players = LayoutHelper::getInstance()->openNodeReturnAnimationManager("TestScreen", root);
    ASSERT_NE(dynamic_cast<TestScreen*>(root), nullptr);
    ASSERT_EQ(players->count(root), 1u);
    EXPECT_TRUE(players->at(root)->hasTimeline("Spin"));
}

TEST_F(LayoutHelperTest, SceneInPairHandsTheScreenItsTimelinePlayer) {
    auto [scene, first] = LayoutHelper::getInstance()->getSceneInPair("TestScreen");
    ASSERT_NE(scene, nullptr);
    auto* screen = dynamic_cast<TestScreen*>(first);
    ASSERT_NE(screen, nullptr);
    // The second of the pair is the scene's own first child, not another copy of the screen.
    EXPECT_EQ(scene->getChildren().front(), first);
    EXPECT_NE(screen->getAnimationManager(), nullptr);
}

} // namespace
