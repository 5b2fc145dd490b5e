/*
 * Plays one bot game inside a single block: set the level, run the scene, let the player step
 * until it stops or the frame limit is reached, read the result off the scene, then take
 * everything down in order.
 */
#include "bot/BotGame.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/StoredData.h"
#include "bot/BotPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Scene.h"
#include "testing/GameRunner.h"

namespace pellora::bot {

GameResult playLevel(int level, uint32_t seed, const char* resourceRoot, float aimError) {
    GameResult result;
    result.level = level;
    result.seed = seed;
    platform_headless::HeadlessOptions options;
    options.resourceRoot = resourceRoot;
    options.randomSeed = seed;
    options.captureDrawList = false;
    {
        testing::GameRunner runner(options);
        engine::RefPtr<Context> context = Context::create();
        data::CurrentLevel.set(level);
        bool cleared = false;
        // The lambda holds a reference to the local flag, so the listener has to be removed before
        // this block ends.
        engine::EventListenerCustom* listener =
            event::LEVEL_CLEAR_EVENT.addListener([&cleared] { cleared = true; });
        engine::Scene* scene = MainGame::Level::scene();
        if (scene != nullptr) {
            engine::Director::getInstance().runWithScene(scene);
            runner.step();
            RunnerInput input(runner);
            BotPlayer player(input);
            player.bot().setAimError(aimError, seed);
            // The limit is tested only between player steps, and an aimed shot runs three frames,
            // so a game can end slightly past it: from frame 35999 to 36002.
            while (runner.frame() < kMaxGameFrames && player.step()) {
            }
            MainGame* game = MainGame::getInstance();
            EggMatrixManager* rules = game ? game->getMatrixManager() : nullptr;
            result.shots = player.shots();
            result.guideMisses = player.guideMisses();
            result.eggsLeft = rules ? rules->countEggs() : 0;
            // An empty board is not enough; the clear event must also have fired before the loop
            // ended.
            result.won = cleared && result.eggsLeft == 0;
            result.lost = !result.won && game && game->getInputLocked();
        }
        // Read while the runner still exists; without a scene the other results keep their
        // defaults.
        result.frames = runner.frame();
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
        engine::Director::getInstance().reset();
        context = nullptr;
        engine::AutoreleasePool::current().drain();
    }
    return result;
}

} // namespace pellora::bot
