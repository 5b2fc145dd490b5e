// Subtree walks: pre-order visits, pausing and resuming a whole subtree, the descendant list.
#include "qv/QVUtils.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A node that counts its per-frame updates.
class CountingNode : public engine::Node {
public:
    static CountingNode* create(const std::string& name) {
        return engine::autoreleased(new CountingNode(), [&](CountingNode& node) {
            node.init();
            node.setName(name);
        });
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

class QVUtilsTest : public ::testing::Test {
protected:
    // root → a → (a1 → a1x), b
    void SetUp() override {
        scene = engine::Scene::create();
        root = add(scene, "root");
        a = add(root, "a");
        a1 = add(a, "a1");
        a1x = add(a1, "a1x");
        b = add(root, "b");
        engine::Director::getInstance().runWithScene(scene);
        runner.step();
    }
    CountingNode* add(engine::Node* parent, const std::string& name) {
        CountingNode* node = CountingNode::create(name);
        parent->addChild(node);
        node->scheduleUpdate();
        all.push_back(node);
        return node;
    }
    std::map<std::string, int> updatesAfterOneFrame() {
        std::map<std::string, int> before, after;
        for (CountingNode* n : all) {
            before[n->getName()] = n->updates;
        }
        runner.step();
        for (CountingNode* n : all) {
            after[n->getName()] = n->updates - before[n->getName()];
        }
        return after;
    }

    pellora::testing::GameRunner runner;
    engine::Scene* scene = nullptr;
    CountingNode *root = nullptr, *a = nullptr, *a1 = nullptr, *a1x = nullptr, *b = nullptr;
    std::vector<CountingNode*> all;
};

TEST_F(QVUtilsTest, PauseAllStopsEveryNodeOfTheSubtreeAndResumeAllUndoesIt) {
    qv::QVUtils::pauseAll(a);
    EXPECT_EQ(updatesAfterOneFrame(),
              (std::map<std::string, int>{{"root", 1}, {"a", 0}, {"a1", 0}, {"a1x", 0}, {"b", 1}}));

    // A node added under a paused node later is not paused by that call.
    CountingNode* late = add(a1, "late");
    EXPECT_EQ(updatesAfterOneFrame().at("late"), 1);
    (void)late;

    qv::QVUtils::resumeAll(a);
    EXPECT_EQ(updatesAfterOneFrame(),
              (std::map<std::string, int>{
                  {"root", 1}, {"a", 1}, {"a1", 1}, {"a1x", 1}, {"b", 1}, {"late", 1}}));
}

TEST_F(QVUtilsTest, WalksPreOrderAndListsDescendantsWithEachChildsOwnInFront) {
    std::vector<std::string> visited;
    qv::doRecursively(root, [&](engine::Node* n) { visited.push_back(n->getName()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "a1", "a1x", "b"}));

    std::vector<std::string> descendants;
    for (engine::Node* n : qv::QVUtils::getDescendant(root)) {
        descendants.push_back(n->getName());
    }
    // Children a (with a1, which has a1x) and b: a's own list in front of a, then b.
    EXPECT_EQ(descendants, (std::vector<std::string>{"a1x", "a1", "a", "b"}));
}

} // namespace
