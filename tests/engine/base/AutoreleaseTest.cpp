/*
 * Follows autoreleased nodes through frames run by a headless runner: one nobody holds, one held
 * by the scene, and one made inside a scheduled callback. The nodes report their destruction
 * through a flag owned by the test.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

using engine::Director;
using platform_headless::HeadlessRunner;

// A node that reports its destruction.
class Watched : public engine::Node {
public:
    static Watched* create(bool& gone) { return engine::autoreleased(new Watched(gone)); }
    ~Watched() override { _gone = true; }

private:
    explicit Watched(bool& gone) : _gone(gone) {}
    bool& _gone;
};

TEST(Autorelease, CreatedObjectsLiveUntilTheEndOfTheFrameUnlessSomethingHoldsThem) {
    HeadlessRunner runner;
    engine::Scene* scene = engine::Scene::create();
    Director::getInstance().runWithScene(scene);

    bool looseGone = false;
    bool keptGone = false;
    bool madeInFrameGone = false;
    Watched* madeInFrame = nullptr;
    scene->scheduleOnce(
        [&](float) {
            madeInFrame = Watched::create(madeInFrameGone);
            // Waiting in the pool for the end of the frame that made it.
            EXPECT_TRUE(engine::AutoreleasePool::current().contains(madeInFrame));
        },
        0.0f, "make");
    Watched::create(looseGone);
    scene->addChild(Watched::create(keptGone));

    runner.step();
    EXPECT_TRUE(looseGone);
    EXPECT_FALSE(keptGone);
    // The callback's node is checked only after this call, so the test does not depend on which
    // step ran the callback.
    runner.step(2);
    ASSERT_NE(madeInFrame, nullptr);
    EXPECT_TRUE(madeInFrameGone);
    EXPECT_EQ(engine::AutoreleasePool::current().size(), 0u);

    // Removing the child drops the last reference while keptGone still exists; a node outliving
    // that flag would write to a dead bool.
    scene->removeAllChildren();
    EXPECT_TRUE(keptGone);
}

} // namespace
