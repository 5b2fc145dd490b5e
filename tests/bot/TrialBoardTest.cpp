// The bot's trial board measures a trial shot on the rules' own cells: in Endless mode the
// rows are staggered by the parity of row + last row index, so the neighbours of a placed egg
// are those the rules see.
#include "bot/TrialBoard.h"

#include "Classes/board/EggSprite.h"
#include "bot/SimulationScope.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "testing/BoardScene.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>

namespace {

using pellora::testing::BoardMode;
using pellora::testing::BoardScene;

TEST(TrialBoard, CountsTheNeighboursOfThePlacedEggOnTheRulesStaggeredRows) {
    // With the last row index even, row 1 is short; odd, it is long and its upper neighbours
    // are the cells of its own column and the next one in row 0.
    for (const int lastRow : {0, 1}) {
        SCOPED_TRACE(lastRow);
        pellora::testing::GameRunner runner;
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        engine::RefPtr<BoardScene> live = BoardScene::create(BoardMode::Endless);
        scene->addChild(live.get());
        live->setLastRowIndex(lastRow);
        // Row 0 all of other kinds than 7, but for the one upper neighbour of (3, 1).
        const int upper = lastRow == 0 ? 2 : 4;
        for (int column = live->firstColumn(0); column < BoardScene::kColumns; ++column) {
            live->put(column, 0, column == upper ? 7 : column % 2);
        }
        const engine::Vec2 target = live->cellCentre(3, 1);

        pellora::bot::Outcome outcome;
        {
            pellora::bot::SimulationScope scope;
            pellora::bot::TrialBoard board(BoardMode::Endless);
            board.copyFrom(*live);
            pellora::bot::Flight flight;
            flight.reached = true;
            flight.contact = {upper, 0};
            flight.placed = {3, 1};
            flight.end = target;
            outcome = board.attach(flight, 7);
        }
        EXPECT_EQ(outcome.cleared, 0);
        EXPECT_EQ(outcome.dropped, 0);
        EXPECT_EQ(outcome.sameKindNeighbours, 1);
        live->removeFromParent();
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::current().drain();
    }
}

} // namespace
