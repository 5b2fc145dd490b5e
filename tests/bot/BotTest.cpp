// The bot on the real Level scene: it wins the first levels within the ceiling rules through
// real touches, and a trial shot leaves nothing of the live game changed.
#include "bot/Bot.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/StoredData.h"
#include "bot/BotPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Scene.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using pellora::MainGame;

// Runs the bot against real game scenes in a headless runner, and checks both what it decides and
// what its touches do. start builds the runner, the context and then the scene; untilReady steps
// frames until the bot may decide. From there a test either lets a BotPlayer drive the game
// through a RunnerInput on that same runner, or asks a Bot for a decision and compares the live
// game before and after. Tests that loop over levels call TearDown at the end of each pass, so
// that the next start begins without the last scene.
class BotTest : public ::testing::Test {
protected:
    // Level `level`, or the Endless game for level 0.
    void start(int level, uint32_t seed) {
        platform_headless::HeadlessOptions options;
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        options.randomSeed = seed;
        runner = std::make_unique<pellora::testing::GameRunner>(options);
        context = pellora::Context::create();
        // scene() takes no level, so the level has to be stored before the scene is made. Endless
        // leaves the stored level alone.
        if (level > 0) {
            pellora::data::CurrentLevel.set(level);
        }
        engine::Director::getInstance().runWithScene(level > 0 ? MainGame::Level::scene()
                                                               : MainGame::Endless::scene());
        runner->step();
    }
    // The looping tests call this themselves and gtest calls it again after the body, so it must
    // also work when context and runner are already null.
    void TearDown() override {
        engine::Director::getInstance().reset();
        context = nullptr;
        // Drained once the context is released but before the runner goes, so pooled objects are
        // let go while the runner still exists.
        engine::AutoreleasePool::current().drain();
        runner.reset();
    }
    // Frames until the bot is ready to decide (at most 600).
    bool untilReady() {
        for (int i = 0; i < 600 && !pellora::bot::BotPlayer::readyToShoot(); ++i) {
            runner->step();
        }
        // The loop ends on readiness or after 600 frames; asking again tells which.
        return pellora::bot::BotPlayer::readyToShoot();
    }

    std::unique_ptr<pellora::testing::GameRunner> runner;
    engine::RefPtr<pellora::Context> context;
};

TEST_F(BotTest, WinsTheFirstLevelsThroughTouchesWithinTheCeilingRules) {
    for (int level : {1, 2, 14}) {
        start(level, 7);
        int cleared = 0;
        // The listener holds a reference to this pass's cleared, so it is removed below before
        // that variable goes and before TearDown resets the Director.
        engine::EventListenerCustom* listener =
            pellora::event::LEVEL_CLEAR_EVENT.addListener([&cleared] { ++cleared; });
        pellora::bot::RunnerInput input(*runner);
        pellora::bot::BotPlayer player(input);
        int frames = 0;
        // The frame limit ends a game the bot can't finish; the egg count below then fails instead
        // of the test hanging.
        while (player.step() && frames < 20000) {
            ++frames;
        }
        pellora::EggMatrixManager* rules = MainGame::getInstance()->getMatrixManager();
        EXPECT_EQ(rules->countEggs(), 0)
            << "level " << level << " after " << player.shots() << " shots";
        EXPECT_EQ(cleared, 1) << "level " << level;
        EXPECT_FALSE(rules->isFrozen()) << "level " << level << ": the board was lost";
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
        TearDown();
    }
}

TEST_F(BotTest, ShootsTheThrowersEggWhenOnlyItClearsAndSwapsByATap) {
    // Level 1's bottom rows hold pairs of 6; no egg of kind 5 is on the board.
    start(1, 7);
    ASSERT_TRUE(untilReady());
    MainGame* live = MainGame::getInstance();
    // A 6 can join a pair on the board while a 5 finds no match, so only swapping in the thrower's
    // egg can clear.
    live->getCurrentEgg()->setEggType(5);
    live->getThrower()->getItem()->setEggType(6);
    pellora::bot::Bot bot;
    const pellora::bot::Decision decision = bot.decide(*live);
    ASSERT_TRUE(decision.valid);
    EXPECT_TRUE(decision.swap);

    pellora::bot::RunnerInput input(*runner);
    pellora::bot::BotPlayer player(input);
    ASSERT_TRUE(player.step()); // the tap on the current egg
    // Steps the runner, not the player: frames pass for the swap, but the bot makes no further
    // move and shots() stays 0.
    for (int i = 0; i < 600 && !pellora::bot::BotPlayer::readyToShoot(); ++i) {
        runner->step();
    }
    EXPECT_EQ(live->getCurrentEgg()->getEggType(), 6);
    EXPECT_EQ(live->getThrower()->getItem()->getEggType(), 5);
    EXPECT_EQ(player.shots(), 0);
}

TEST_F(BotTest, ADecisionLeavesTheLiveGameAsItWas) {
    for (int level : {14, 0}) {
        SCOPED_TRACE(level ? "level 14" : "Endless");
        start(level, 3);
        ASSERT_TRUE(untilReady());
        MainGame* live = MainGame::getInstance();
        int events = 0;
        engine::EventListenerCustom* listener =
            pellora::event::FINISH_SHOOTING_EVENT.addListener([&events] { ++events; });
        // Copies the generator's whole state. Comparing engines compares states, so even one draw
        // not put back would show.
        const std::mt19937 randomBefore = engine::Random::engine();
        const size_t soundsBefore = pellora::Audio::getInstance()->getPendingSounds().size();
        const int eggsBefore = live->getMatrixManager()->countEggs();
        const size_t childrenBefore = live->getBoardItems()->getChildrenCount();

        pellora::bot::Bot bot;
        const pellora::bot::Decision decision = bot.decide(*live);
        ASSERT_TRUE(decision.valid);
        EXPECT_GE(decision.landingCells, 5);
        EXPECT_TRUE(MainGame::isUsableAngle(decision.theta));

        EXPECT_EQ(MainGame::getInstance(), live);
        EXPECT_EQ(events, 0) << "no simulated shot is heard";
        EXPECT_EQ(pellora::Audio::getInstance()->getPendingSounds().size(), soundsBefore);
        EXPECT_FALSE(pellora::Audio::getInstance()->isMuted());
        EXPECT_TRUE(engine::Director::getInstance().getEventDispatcher()->isEnabled());
        EXPECT_EQ(live->getMatrixManager()->countEggs(), eggsBefore);
        // Counted apart from the rules' eggs, since a leftover node among the board items need not
        // appear in countEggs.
        EXPECT_EQ(live->getBoardItems()->getChildrenCount(), childrenBefore);
        // Even the tie-break's draw is put back: a replay without the bot draws the same.
        EXPECT_TRUE(engine::Random::engine() == randomBefore);
        // A bot that misses turns the same choice by its own generator's error, and leaves
        // the game's generator alone too.
        pellora::bot::Bot missing;
        missing.setAimError(3.0f, 11);
        const pellora::bot::Decision off = missing.decide(*live);
        // The error must really turn the shot, yet keep it within 0.5 of the exact choice.
        EXPECT_NE(off.theta, decision.theta);
        EXPECT_NEAR(off.theta, decision.theta, 0.5f);
        EXPECT_TRUE(engine::Random::engine() == randomBefore);
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
        TearDown();
    }
}

} // namespace
