// The layout reader on the headless runner: member binding to the document root, selectors
// wired once, loading-finished order, sub-layouts as their own document roots with their
// timelines, and broken files that log one line and never crash.
#include "engine/layout/LayoutReader.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutCallbacks.h"
#include "engine/layout/LayoutPlacement.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/headless/HeadlessRunner.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Control;
using engine::Node;
using engine::Ref;

// A screen root that records what the reader tells it.
class RecordingRoot : public engine::Layer,
                      public engine::LayoutMemberAssigner,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutLoadListener {
public:
    // The pool holds the new object, so a test that runs frames afterwards keeps the root in a
    // RefPtr, and one that only inspects it right after reading can use a bare pointer.
    static RecordingRoot* create() {
        return engine::autoreleased(new RecordingRoot(), [](RecordingRoot& root) { root.init(); });
    }

    // The return value says whether the name was claimed, not whether the node had the right type:
    // a "title" that is no Label still returns true and leaves the field null. That is why the
    // tests check the fields for null themselves. An unclaimed name returns false, which the
    // reader answers with an error line.
    bool onAssignMember(Ref* target, const std::string& memberName, Node* node) override {
        // Checked on each call, so a member handed to this root on behalf of another document's
        // root fails here too.
        EXPECT_EQ(target, this);
        if (memberName == "title") {
            title = dynamic_cast<engine::Label*>(node);
            return true;
        }
        if (memberName == "playButton") {
            playButton = dynamic_cast<engine::ControlButton*>(node);
            return true;
        }
        if (memberName == "arm") {
            arm = node;
            return true;
        }
        if (memberName == "thrower") {
            thrower = node;
            return true;
        }
        return false;
    }

    // An unknown selector gives an empty handler. Like members, selectors are matched by plain
    // string against the names used in the test documents.
    Control::Handler onResolveControlSelector(Ref*, const std::string& selector) override {
        if (selector == "onPlay") {
            return Control::handler(this, &RecordingRoot::onPlay);
        }
        return {};
    }

    // Each node that implements the listener gets its own call with itself as the node. For this
    // root it must come after its members are assigned, because both the flag and the rewiring
    // below read them.
    void onNodeLoaded(Node* node, engine::NodeLoader*) override {
        // Stays false for the roots of documents without a title and a button, such as the thrower
        // and the game. Only tests that read the screen with both may expect true.
        loadedMembersBound = title != nullptr && playButton != nullptr;
        // The list is shared with LoadedNode, so calls to nodes of different classes end up in one
        // sequence.
        loadedOrder.push_back(node->getName());
        if (playButton && rewireOnLoad) {
            // As screens do when they wire their buttons in code: remove, then add again.
            auto handler = Control::handler(this, &RecordingRoot::onPlay);
            // This handler is built anew, so removal has to match the one the reader attached by
            // target and method, not by identity. If it did not match, or if the reader attached
            // its own handler only after this call, the button could hold two and one tap would
            // count twice.
            playButton->removeTargetWithActionForControlEvents(this, handler,
                                                               Control::EventType::TOUCH_UP_INSIDE);
            playButton->addTargetWithActionForControlEvents(this, handler,
                                                            Control::EventType::TOUCH_UP_INSIDE);
        }
    }

    // Counts calls rather than setting a flag, so a handler attached twice shows up as 2.
    void onPlay(Ref*, Control::EventType) { ++plays; }

    engine::Label* title = nullptr;
    engine::ControlButton* playButton = nullptr;
    Node* thrower = nullptr;
    Node* arm = nullptr;
    bool loadedMembersBound = false;
    bool rewireOnLoad = true;
    int plays = 0;
    // Static, so it outlives each root and each test; SetUp empties it before a document is read.
    static std::vector<std::string> loadedOrder;
};
std::vector<std::string> RecordingRoot::loadedOrder;

// A plain node that wants to hear that loading finished.
class LoadedNode : public Node, public engine::LayoutLoadListener {
public:
    static LoadedNode* create() {
        return engine::autoreleased(new LoadedNode(), [](LoadedNode& node) { node.init(); });
    }
    void onNodeLoaded(Node* node, engine::NodeLoader*) override {
        RecordingRoot::loadedOrder.push_back(node->getName());
    }
};

// Makes a node of T where a document names the class, and leaves everything else, such as reading
// properties, to Base. T needs only a static create() without arguments. The parent and the reader
// passed to createNode are ignored.
template <typename T, typename Base = engine::NodeLoader>
class TestLoader : public Base {
public:
    static TestLoader* create() { return engine::autoreleased(new TestLoader()); }
    Node* createNode(Node*, engine::LayoutReader*) override { return T::create(); }
};

// Each test gets its own runner and error list, but the search paths, frame cache, loader library
// and log sink are reached through global functions, so what SetUp puts there has to be considered
// for the tests that follow.
class LayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = runner.writableFolder() + "layouts/";
        std::filesystem::create_directories(folder);
        // Lets the tests, and the "file" entries of sub-layouts, name a layout without its folder.
        engine::FileUtils::getInstance().addSearchPath(folder);
        auto& cache = engine::SpriteFrameCache::getInstance();
        // The one picture the documents can count on: a frame of 60 by 40 cut from a texture name
        // that no test writes to disk. Any other frame name in these tests is meant to be missing.
        cache.addSpriteFrame(engine::SpriteFrame::create("atlas.png", engine::Rect(0, 0, 60, 40)),
                             "btn_play.png");
        auto& library = engine::NodeLoaderLibrary::getInstance();
        library.registerNodeLoader("RecordingRoot", TestLoader<RecordingRoot>::create());
        library.registerNodeLoader("LoadedNode", TestLoader<LoadedNode>::create());
        RecordingRoot::loadedOrder.clear();
        // Installed last, so errors logged while setting up are not counted. The lambda holds a
        // pointer to this fixture, so it must be taken out again before the fixture is destroyed.
        previousSink = engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                // Only errors are kept. Warnings or notes from the engine do not disturb the exact
                // counts that the tests expect.
                if (level == engine::LogLevel::Error) {
                    errors.push_back(message);
                }
            });
    }
    // Puts back the earlier sink while the error list still exists, then drops the two test
    // classes so that the shared library does not keep them for other tests.
    void TearDown() override {
        engine::setLogSink(previousSink);
        engine::NodeLoaderLibrary::getInstance().removeCustomLoaders();
    }

    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the reader can open the file at once. An existing file of that name is replaced.
        std::ofstream(folder + name) << text;
    }
    // Splices text without checking it, so broken JSON passes straight through to the reader. The
    // extra part goes after the root object and must start with its own comma, as in `,
    // "timelines": [...]`.
    static std::string document(const std::string& root, const std::string& extra = "") {
        return R"({"format": "pellora-layout", "version": 1, "root": )" + root + extra + "}";
    }

    // Declared first, so it is built before SetUp asks it for the writable folder and is destroyed
    // after the other members.
    platform_headless::HeadlessRunner runner;
    std::string folder;
    std::vector<std::string> errors;
    engine::LogSink previousSink;
};

// Group and leaf are nested to show the order of the loading calls. The last node asks for a
// member that the root does not claim, so each read of this screen logs one error.
const char* kScreen = R"({
  "kind": "Layer", "class": "RecordingRoot", "name": "root",
  "children": [
    { "kind": "Node", "class": "LoadedNode", "name": "group", "children": [
        { "kind": "Node", "class": "LoadedNode", "name": "leaf" } ] },
    { "kind": "Label", "member": "title", "name": "title", "text": "QUIT GAME?",
      "position": [0.5, 0.75], "positionUnit": "fraction" },
    { "kind": "ControlButton", "member": "playButton", "selector": "onPlay", "name": "play",
      "position": [160, 100], "states": { "normal": { "background": "btn_play.png" } } },
    { "kind": "Node", "member": "nobodyTakesThis" }
  ]})";

TEST_F(LayoutReaderTest, BindsMembersToTheRootAndTellsChildrenFirstThatLoadingFinished) {
    write("Screen.layout", document(kScreen));
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    // A bare name gets ".layout" appended.
    auto* root = dynamic_cast<RecordingRoot*>(reader->readNodeGraphFromFile("Screen"));
    ASSERT_NE(root, nullptr);

    ASSERT_NE(root->title, nullptr);
    EXPECT_EQ(root->title->getString(), "QUIT GAME?");
    // Fractions are of the parent's size: the layer is the 320 × 480 design size.
    EXPECT_EQ(root->title->getPosition(), engine::Vec2(160, 360));
    ASSERT_NE(root->playButton, nullptr);
    EXPECT_TRUE(root->loadedMembersBound);
    // Only nodes that implement the listener appear, so the label and the button are absent. The
    // leaf comes before the group that holds it, and the root comes last, when its whole tree is
    // ready.
    EXPECT_EQ(RecordingRoot::loadedOrder, (std::vector<std::string>{"leaf", "group", "root"}));
    // The one error is the unclaimed member; binding, selector and picture all succeed quietly.
    // The line must name the file with its extension although the test asked for "Screen".
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nobodyTakesThis"), std::string::npos);
    EXPECT_NE(errors[0].find("Screen.layout"), std::string::npos);
}

TEST_F(LayoutReaderTest, SelectorRemovedAndAddedAgainFiresOncePerTap) {
    write("Screen.layout", document(kScreen));
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    engine::RefPtr<RecordingRoot> root =
        dynamic_cast<RecordingRoot*>(reader->readNodeGraphFromFile("Screen.layout"));
    ASSERT_TRUE(root);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root.get());
    engine::Director::getInstance().runWithScene(scene);
    runner.step();

    // The tap lands on the button's own position in the screen, 160, 100.
    runner.tap(engine::Vec2(160, 100));
    runner.step();
    // The reader attached the handler once and the root removed and added it once more while
    // loading, which must leave a single one.
    EXPECT_EQ(root->plays, 1);
}

TEST_F(LayoutReaderTest, SubLayoutIsItsOwnDocumentRootWithItsOwnTimelines) {
    // The arm carries two names with different uses: "id" is what the timeline tracks refer to,
    // and "member" is what the document root receives. Throw moves it and hands over to Normal,
    // which only turns it.
    write("Thrower.layout", document(R"({
        "kind": "Node", "class": "RecordingRoot", "name": "throwerRoot",
        "children": [ { "kind": "Sprite", "id": "arm", "member": "arm", "frame": "btn_play.png" } ]
      })",
                                     R"(, "timelines": [
        { "name": "Throw", "duration": 0.5, "next": "Normal", "tracks": [
            { "node": "arm", "property": "position",
              "keyframes": [ { "time": 0, "value": [0, 0] }, { "time": 0.5, "value": [0, 30] } ] } ] },
        { "name": "Normal", "duration": 1, "tracks": [
            { "node": "arm", "property": "rotation",
              "keyframes": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } ] } ])"));
    // The position and the member stand on the SubLayout entry, so they belong to the outer
    // document: the position is applied to the root of the inner one, and that root is offered to
    // the game as "thrower".
    write("Game.layout", document(R"({
        "kind": "Layer", "class": "RecordingRoot", "name": "game",
        "children": [ { "kind": "SubLayout", "file": "Thrower", "member": "thrower",
                        "position": [100, 50] } ] })"));

    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    engine::RefPtr<RecordingRoot> game =
        dynamic_cast<RecordingRoot*>(reader->readNodeGraphFromFile("Game"));
    ASSERT_TRUE(game);
    // The cast succeeds only if the node given to the game is the sub-layout's root itself and not
    // a node wrapped around it.
    auto* thrower = dynamic_cast<RecordingRoot*>(game->thrower);
    ASSERT_NE(thrower, nullptr);
    EXPECT_EQ(thrower->getPosition(), engine::Vec2(100, 50));
    // The arm is bound to the thrower's root, not to the game's.
    EXPECT_EQ(game->arm, nullptr);
    ASSERT_NE(thrower->arm, nullptr);

    auto players = reader->getTimelinePlayers();
    // Players are keyed by document root. The game has no timelines, yet it has a player too,
    // hence two.
    ASSERT_EQ(players->size(), 2u);
    engine::TimelinePlayer* throwerPlayer = players->at(thrower).get();
    // Without an argument the reader gives the player of the outermost document, so a sub-layout's
    // timelines have to be started through the map.
    EXPECT_EQ(reader->getTimelinePlayer(), players->at(game.get()).get());
    EXPECT_TRUE(throwerPlayer->hasTimeline("Throw"));
    EXPECT_FALSE(reader->getTimelinePlayer()->hasTimeline("Throw"));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(game.get());
    engine::Director::getInstance().runWithScene(scene);
    runner.step();
    std::vector<std::string> finished;
    throwerPlayer->setTimelineFinishedCallback(
        [&](const std::string& name) { finished.push_back(name); });
    throwerPlayer->runTimeline("Throw");
    // Half of the 0.5 second throw, so the arm should be at half of 30, which is 15. At 60 frames
    // a second it climbs 1 unit a frame, and the tolerance of 0.6 allows for about half a frame.
    runner.advance(0.25);
    EXPECT_NEAR(thrower->arm->getPositionY(), 15.0f, 0.6f);
    // The extra sixtieth carries the clock past 0.5 seconds, so rounding in the summed steps
    // cannot leave Throw just short of its end.
    runner.advance(0.25 + 1.0 / 60);
    EXPECT_EQ(finished, std::vector<std::string>{"Throw"});
    EXPECT_EQ(throwerPlayer->getRunningTimelineName(), "Normal");
    // The last key is reached exactly, without overshoot from the extra frame, and Normal has no
    // position track that could move the arm away from it.
    EXPECT_FLOAT_EQ(thrower->arm->getPositionY(), 30.0f);
}

// A root node with a chain of single children below it: `levels` nodes in all.
std::string nestedNodes(int levels) {
    std::string text;
    // Counts from 1 because the innermost node is written separately: 3 levels give two openings,
    // one plain node and two closings.
    for (int i = 1; i < levels; ++i) {
        text += R"({"kind": "Node", "children": [)";
    }
    text += R"({"kind": "Node"})";
    for (int i = 1; i < levels; ++i) {
        text += "]}";
    }
    return text;
}

TEST_F(LayoutReaderTest, ALiveTreeLaidOutAgainAtAnotherWidthIsTheTreeReadAtThatWidth) {
    // The tip's end is a fraction of the tip's fixed 40 by 40, so it belongs at 40, 20 at either
    // screen width. Measuring it against the screen would move it.
    write("Tip.layout", document(R"({ "kind": "Node", "name": "tip", "size": [40, 40],
        "children": [ { "kind": "Node", "name": "tipEnd",
                        "position": [1, 0.5], "positionUnit": "fraction" } ] })"));
    // Each child covers a different case: mixed units on one node, a size that follows the width
    // with a child that depends on it, a layer without a size, a node purely in points, and a
    // sub-layout placed by the outer document.
    write("Wide.layout", document(R"({
        "kind": "Layer", "name": "screen",
        "children": [
          { "kind": "Node", "name": "centre",
            "position": [0.5, 76], "positionUnit": ["fraction", "points"] },
          { "kind": "LayerColor", "name": "bar", "fill": [0, 0, 0, 0], "position": [0, 440],
            "size": [1, 40], "sizeUnit": ["fraction", "points"],
            "children": [ { "kind": "Node", "name": "barMiddle",
                            "position": [0.5, 0.5], "positionUnit": "fraction" } ] },
          { "kind": "Layer", "name": "cover" },
          { "kind": "Node", "name": "fixed", "position": [20, 30] },
          { "kind": "SubLayout", "file": "Tip", "name": "tip",
            "position": [1, 100], "positionUnit": ["fraction", "points"] }
        ] })"));
    engine::Director& director = engine::Director::getInstance();
    // With the height fixed at 480, a frame of 540 by 960 has a scale of 2 and a width of 270, and
    // one of 720 by 960 gives 360. Both widths are the very ends of the range set next.
    runner.view()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
    runner.view()->setDesignWidthRange(270, 360);
    ASSERT_TRUE(director.changeFrameSize(engine::Size(540, 960)));
    const auto read = [] {
        return engine::RefPtr<Node>(engine::LayoutReader::create()->readNodeGraphFromFile("Wide"));
    };
    const engine::RefPtr<Node> live = read();
    ASSERT_TRUE(live);
    ASSERT_EQ(live->getContentSize(), engine::Size(270, 480));
    // What the game has made of the axes given in points stays.
    live->getChildByName("centre")->setPositionY(90);
    live->getChildByName("fixed")->setPosition(25, 35);

    ASSERT_TRUE(director.changeFrameSize(engine::Size(720, 960)));
    ASSERT_EQ(director.getVisibleSize(), engine::Size(360, 480));
    // The centre node goes from x 135 to x 180 as half the new width, while its y of 90 is left
    // alone because that axis is in points. A parent's new size is needed before its children's
    // fractions can be worked out.
    engine::relayoutTree(*live, director.getVisibleSize());
    // Read after the change of width, so it serves as the reference. The same moves are then made
    // by hand, since a new read starts from the values in the file.
    const engine::RefPtr<Node> fresh = read();
    fresh->getChildByName("centre")->setPositionY(90);
    fresh->getChildByName("fixed")->setPosition(25, 35);
    // A std::function, because the comparison calls itself by name for the children. The traces
    // pile up through the recursion, so a failure shows the path of node names.
    const std::function<void(const Node&, const Node&)> same = [&](const Node& got,
                                                                   const Node& expected) {
        SCOPED_TRACE(expected.getName());
        EXPECT_EQ(got.getPosition(), expected.getPosition());
        EXPECT_EQ(got.getContentSize(), expected.getContentSize());
        // Leaves this call if the counts differ, so the loop below never indexes past the shorter
        // list.
        ASSERT_EQ(got.getChildren().size(), expected.getChildren().size());
        for (size_t i = 0; i < got.getChildren().size(); ++i) {
            same(*got.getChildren()[i], *expected.getChildren()[i]);
        }
    };
    same(*live, *fresh);
    // Plain numbers as well, since two trees that were wrong in the same way would still match.
    // The bar is now 360 by 40, so its middle is at 180, 20.
    EXPECT_EQ(live->getChildByName("tip")->getPosition(), engine::Vec2(360, 100));
    EXPECT_EQ(live->getChildByName("bar")->getChildByName("barMiddle")->getPosition(),
              engine::Vec2(180, 20));
    EXPECT_TRUE(errors.empty());
}

TEST_F(LayoutReaderTest, NodesNestedToTheLimitLoadAndOneLevelMoreIsRefused) {
    const int limit = engine::LayoutReader::kMaxNodeNesting;
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    // Read from a string, so the name given here is not opened; it is what the error line uses to
    // identify the document.
    Node* node = reader->readNodeGraphFromString(document(nestedNodes(limit)), "Deep.layout");
    int depth = 0;
    // Follows the first child down to the leaf and counts the root as level 1. A null root gives 0
    // and fails the comparison without being dereferenced.
    for (; node; node = node->getChildrenCount() ? node->getChildren().front() : nullptr) {
        ++depth;
    }
    EXPECT_EQ(depth, limit);
    EXPECT_TRUE(errors.empty());

    // One level too many refuses the whole document instead of cutting off the deepest node.
    EXPECT_EQ(reader->readNodeGraphFromString(document(nestedNodes(limit + 1)), "Deep.layout"),
              nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Deep.layout"), std::string::npos) << errors[0];
}

TEST_F(LayoutReaderTest, TrackOfAMissingFrameIsSkippedAtLoadAndTheRestPlaysQuietly) {
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    // Two tracks drive the same sprite and one of them has a key with a missing picture. The other
    // must still play, so a fault costs one track and not the timeline.
    engine::RefPtr<Node> root = reader->readNodeGraphFromString(
        document(R"({"kind": "Node", "children": [
            {"kind": "Sprite", "id": "body", "frame": "btn_play.png"}]})",
                 R"(, "autoplay": "Throw", "timelines": [{"name": "Throw", "duration": 1,
            "tracks": [
              {"node": "body", "property": "frame", "keyframes": [
                {"time": 0, "value": "btn_play.png"}, {"time": 0.5, "value": "dino_gone.png"}]},
              {"node": "body", "property": "position", "keyframes": [
                {"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 60]}]}]}])"),
        "Thrower.layout");
    ASSERT_TRUE(root);
    // Checked before the scene runs: the missing picture is found while loading, not when its key
    // falls due at half a second.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Thrower.layout"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("dino_gone.png"), std::string::npos) << errors[0];

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root.get());
    engine::Director::getInstance().runWithScene(scene);
    // Runs past the key at 0.5 seconds that names the missing picture. Autoplay starts the
    // timeline, so nothing here calls the player.
    runner.advance(1.0);
    // The sprite climbs 60 units in a second, or 1 a frame at 60 frames a second, so the tolerance
    // is one frame.
    EXPECT_NEAR(root->getChildren().front()->getPositionY(), 60.0f, 1.0f);
    EXPECT_EQ(errors.size(), 1u);
}

// As the menu is without its control atlas: the buttons' pictures are all missing.
TEST_F(LayoutReaderTest, ButtonWithoutItsPictureStaysBoundTappableAndSized) {
    // Four ways to lose a picture: both states missing, normal missing but with a title, normal
    // missing but with a given size, and only the highlighted one missing.
    const std::string screen = document(R"({
      "kind": "Layer", "class": "RecordingRoot", "name": "root",
      "children": [
        { "kind": "ControlButton", "member": "playButton", "selector": "onPlay", "name": "play",
          "position": [160, 100], "states": {
            "normal": { "background": "gone.png" },
            "highlighted": { "background": "gone_pressed.png" } } },
        { "kind": "ControlButton", "name": "titled", "position": [160, 300], "fontSize": 20,
          "states": { "normal": { "background": "gone.png", "title": "level 1" } } },
        { "kind": "ControlButton", "name": "sized", "position": [160, 400], "size": [90, 30],
          "states": { "normal": { "background": "gone.png" } } },
        { "kind": "ControlButton", "name": "pressedOnly", "position": [60, 400], "states": {
            "normal": { "background": "btn_play.png" },
            "highlighted": { "background": "gone_pressed.png" } } } ]})");
    write("Menu.layout", screen);
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    engine::RefPtr<RecordingRoot> root =
        dynamic_cast<RecordingRoot*>(reader->readNodeGraphFromFile("Menu"));
    ASSERT_TRUE(root);
    ASSERT_NE(root->playButton, nullptr) << "the member is bound";
    // Three buttons want gone.png and two want gone_pressed.png, which makes five requests but two
    // lines.
    ASSERT_EQ(errors.size(), 2u) << "one line per missing picture, however many buttons want it";
    EXPECT_NE(errors[0].find("Menu.layout"), std::string::npos) << errors[0];
    // The search tells the two files apart, because "gone_pressed.png" does not contain
    // "gone.png".
    EXPECT_NE(errors[0].find("gone.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("gone_pressed.png"), std::string::npos) << errors[1];

    const auto* titled = dynamic_cast<engine::ControlButton*>(root->getChildByName("titled"));
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->getCurrentTitle(), "level 1");
    EXPECT_GT(titled->getContentSize().width, 44.0f) << "sized by its title";
    engine::Node* sized = root->getChildByName("sized");
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getContentSize(), engine::Size(90, 30));
    // With neither picture, title nor size to go by, the button still gets at least 44 a side. A
    // size given in the file wins over that minimum, as the height of 30 above shows.
    EXPECT_GE(root->playButton->getContentSize().width, 44.0f);
    EXPECT_GE(root->playButton->getContentSize().height, 44.0f);
    // A plain plate stands in for a missing normal picture; a missing pressed one falls back
    // to the normal picture and needs none.
    const auto plateOf = [](Node* button) -> Node* {
        for (Node* child : button->getChildren()) {
            if (dynamic_cast<engine::LayerColor*>(child)) {
                return child;
            }
        }
        return nullptr;
    };
    // The cast gives both entries the type Node*, without which the braced list would not compile.
    // The plate must fill the button whether its size is the minimum or comes from the file.
    for (Node* button : {static_cast<Node*>(root->playButton), sized}) {
        const Node* plate = plateOf(button);
        ASSERT_NE(plate, nullptr) << button->getName();
        EXPECT_EQ(plate->getContentSize(), button->getContentSize()) << button->getName();
    }
    EXPECT_EQ(plateOf(root->getChildByName("pressedOnly")), nullptr);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root.get());
    engine::Director::getInstance().runWithScene(scene);
    runner.step();
    // The second tap finds the button as big as the first: a change of state keeps its size.
    runner.tap(engine::Vec2(160, 100));
    runner.tap(engine::Vec2(160, 100));
    runner.step();
    EXPECT_EQ(root->plays, 2);

    // Shown again, the screen logs nothing new.
    errors.clear();
    // A new reader, so the record of pictures already reported must outlast a single reader. It
    // also means a test that counts such lines needs picture names that have not been reported
    // before.
    EXPECT_NE(engine::RefPtr<engine::LayoutReader>(engine::LayoutReader::create())
                  ->readNodeGraphFromFile("Menu"),
              nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One faulty document and what should survive it: whether there is a root at all, and how many
// direct children it keeps. The child count is not looked at when no root comes back.
struct BrokenCase {
    const char* what;
    std::string text;
    bool rootExpected;
    size_t childrenExpected;
};

TEST_F(LayoutReaderTest, BrokenFilesLogOneLineAndYieldNoRootOrSkipTheNode) {
    const auto doc = [](const std::string& root) { return document(root); };
    // Works only because the loop writes each case to Broken.layout, so the entry names the very
    // file being read. The inner inclusion is skipped and the outer root stays, without children.
    const std::string self = doc(R"({"kind": "Node", "children": [
        {"kind": "SubLayout", "file": "Broken"}]})");
    // A fault in the document or its root yields no root; a fault lower down costs the smallest
    // part that holds it. So an unknown kind loses that node but keeps its sibling, and a bad
    // position loses the property but keeps the node. The deep cases must be refused before
    // recursion uses up the stack. Each missing picture has its own name, since a name already
    // reported would log nothing and fail the check for an error.
    const BrokenCase cases[] = {
        {"not JSON", "{ this is not json", false, 0},
        {"not an object", "[1, 2, 3]", false, 0},
        {"wrong format", R"({"format": "quillwork-scene", "version": 1, "root": {"kind": "Node"}})",
         false, 0},
        {"no root", R"({"format": "pellora-layout", "version": 1})", false, 0},
        {"root of unknown kind", doc(R"({"kind": "Teapot"})"), false, 0},
        {"unknown kind",
         doc(R"({"kind": "Node", "children": [{"kind": "Teapot"}, {"kind": "Node"}]})"), true, 1},
        {"unregistered class",
         doc(R"({"kind": "Node", "children": [{"kind": "Node", "class": "Nope"}]})"), true, 0},
        {"missing frame",
         doc(R"({"kind": "Node", "children": [{"kind": "Sprite", "frame": "nope.png"}]})"), true,
         0},
        // What a picture holds is not lost with it: the sprite stays, drawn without it.
        {"missing frame of a sprite with children",
         doc(R"({"kind": "Node", "children": [{"kind": "Sprite", "frame": "nope_panel.png",
            "children": [{"kind": "Node"}]}]})"),
         true, 1},
        {"missing button frame", doc(R"({"kind": "Node", "children": [{"kind": "ControlButton",
            "states": {"normal": {"background": "nope_button.png"}}}]})"),
         true, 1},
        {"wrong property type",
         doc(R"({"kind": "Node", "children": [{"kind": "Node", "position": "left"}]})"), true, 1},
        {"child not an object", doc(R"({"kind": "Node", "children": [7]})"), true, 0},
        {"sub-layout including itself", self, true, 0},
        {"missing sub-layout",
         doc(R"({"kind": "Node", "children": [{"kind": "SubLayout", "file": "Gone"}]})"), true, 0},
        {"nested too deep",
         doc(R"({"kind": "Node", "note": )" + std::string(600, '[') + std::string(600, ']') + "}"),
         false, 0},
        {"brackets nested 200,000 deep",
         doc(R"({"kind": "Node", "note": )" + std::string(200000, '[') + std::string(200000, ']') +
             "}"),
         false, 0},
        {"nodes nested 25,000 deep", doc(nestedNodes(25000)), false, 0},
        {"track of unknown node", document(R"({"kind": "Node"})", R"(, "timelines": [{"name": "A",
            "duration": 1, "tracks": [{"node": "ghost", "property": "position",
            "keyframes": [{"time": 0, "value": [0, 0]}]}]}])"),
         true, 0},
    };
    for (const BrokenCase& c : cases) {
        // Names the case in any failure, since all of them share the same checks and file name.
        SCOPED_TRACE(c.what);
        errors.clear();
        // Replaces the previous case's file, and the new reader below starts without anything left
        // from it.
        write("Broken.layout", c.text);
        engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
        Node* root = reader->readNodeGraphFromFile("Broken");
        EXPECT_EQ(root != nullptr, c.rootExpected);
        if (root) {
            EXPECT_EQ(root->getChildrenCount(), c.childrenExpected);
        }
        // Guards the index on the next line. A case that logs nothing ends the test here, so the
        // cases after it do not run.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("Broken.layout"), std::string::npos) << errors[0];
        // One line for the fault itself; a missing root adds the line that says so.
        EXPECT_LE(errors.size(), c.rootExpected ? 1u : 2u);
    }
}

} // namespace
