// Costs of the board model: resolving one shot on a full Level board, and the aiming probe's
// trace in 9-point steps across the board.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/board/TovUtils.h"
#include "Classes/services/Audio.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "testing/BoardScene.h"
#include "testing/GameRunner.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using engine::Vec2;
using pellora::EggSprite;

using pellora::testing::BoardMode;
using pellora::testing::BoardScene;
using pellora::testing::noGroupKind;

// The pictures the rules set on removed eggs, so that no lookup misses (and logs).
void addEggFrames() {
    for (int kind = 0; kind < 8; ++kind) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("/bench/items.png", engine::Rect(30.0f * kind, 0, 30, 30)),
            pellora::TovUtils::getEggsResourceFileName(kind));
    }
}

// Rows 1–10 are full and hang from row 0 only through (3, 0) and (4, 0), both of kind 1; the
// shot of kind 1 into (4, 1) clears those three and drops all 75 eggs below: both searches
// cover the board, the removal scan fills the falling list, and the shot's events fire.
void BM_ResolveShotOnFullLevelBoard(benchmark::State& state) {
    platform_headless::HeadlessOptions options;
    options.captureDrawList = false;
    pellora::testing::GameRunner runner(options);
    addEggFrames();
    pellora::Audio::getInstance()->setSoundEnable(false);
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    BoardScene* board = BoardScene::create(BoardMode::Level);
    scene->addChild(board);

    // Held here too, so that the eggs the shot clears can be put back.
    struct Placed {
        int column, row;
        engine::RefPtr<EggSprite> egg;
    };
    std::vector<Placed> placed;
    auto lay = [&](int column, int row, int kind) {
        placed.push_back({column, row, board->put(column, row, kind)});
    };
    lay(3, 0, 1);
    lay(4, 0, 1);
    for (int row = 1; row <= 10; ++row) {
        for (int column = row % 2; column < BoardScene::kColumns; ++column) {
            if (!(row == 1 && column == 4)) {
                // Kind 1 is kept away from the group so that it stays three eggs.
                const int kind = noGroupKind(column, row);
                lay(column, row, kind == 1 ? 0 : kind);
            }
        }
    }
    engine::RefPtr<EggSprite> shot(EggSprite::create(1));
    const Vec2 target = board->cellCentre(4, 1) + Vec2(2, -3);

    for (auto _ : state) {
        shot->setPosition(target);
        board->board()->addChild(shot);
        const auto start = std::chrono::steady_clock::now();
        board->rules()->attachedEggIntoMatrix(shot, Vec2(3, 0));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (board->rules()->countEggs() != 0 || board->getEggAt(4, 1) != nullptr) {
            state.SkipWithError("the shot did not clear the board");
            break;
        }
        // Put the board back as it was.
        board->rules()->resetLevel();
        shot->removeFromParent();
        for (const Placed& p : placed) {
            board->setEggAt(p.column, p.row, p.egg);
            board->rules()->addEggIndex(p.egg->getEggType());
            p.egg->setLocalZOrder(0);
        }
    }
}
BENCHMARK(BM_ResolveShotOnFullLevelBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The aiming line's probe: from the launcher below the board at a shallow angle, 9-point steps
// with wall bounces and a contact test after each, until it meets the eggs of rows 0–3.
void BM_AimingProbeTrace(benchmark::State& state) {
    platform_headless::HeadlessOptions options;
    options.captureDrawList = false;
    pellora::testing::GameRunner runner(options);
    addEggFrames();
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    BoardScene* board = BoardScene::create(BoardMode::Level);
    scene->addChild(board);
    for (int row = 0; row < 4; ++row) {
        for (int column = row % 2; column < BoardScene::kColumns; ++column) {
            board->put(column, row, noGroupKind(column, row));
        }
    }
    EggSprite* probe = EggSprite::create(2);
    probe->setVisible(false);
    board->board()->addChild(probe);
    const engine::Rect area = board->getBoardRect();
    int steps = 0;
    for (auto _ : state) {
        probe->setPosition(160, 60);
        probe->calculateMoveParameters(0.35f, 0.6f);
        steps = 0;
        Vec2 cell(-1, -1);
        const pellora::EggMatrixManager::SteadyBoard steady(
            *board->rules()); // as the guide flies it
        while (cell == Vec2(-1, -1) && steps < 5000) {
            probe->move(area, false);
            cell = board->rules()->findCollisionEgg(probe);
            ++steps;
        }
        benchmark::DoNotOptimize(cell);
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_AimingProbeTrace)->Unit(benchmark::kMicrosecond);

} // namespace
