// The board fixture: a fresh game runner and board stand-in per start, and the event record.
#include "tests/board/BoardFixture.h"

#include "Classes/board/TovUtils.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace boardtest {

using engine::Vec2;
using pellora::EggSprite;

// Tells only that the sound is somewhere in the queue, not how often or in which order it was
// asked for.
bool soundQueued(pellora::SoundId id) {
    const auto& pending = pellora::Audio::getInstance()->getPendingSounds();
    return std::find(pending.begin(), pending.end(), id) != pending.end();
}

void BoardTest::start(Mode mode) {
    // A test may call start() again after SetUp(). The old runner has to be gone first, since only
    // one may exist at a time and the assignment below builds the new one before it drops the old.
    if (_scene) {
        TearDown();
    }
    // Missing pictures are expected here (no atlases are loaded); keep the output readable.
    engine::setLogSink([](engine::LogLevel level, const std::string& tag, const std::string& m) {
        if (tag != "sprites") {
            std::fprintf(stderr, "[%d] %s: %s\n", static_cast<int>(level), tag.c_str(), m.c_str());
        }
    });
    _runner = std::make_unique<pellora::testing::GameRunner>();
    _mode = mode;
    _scene = engine::Scene::create();
    _game = pellora::testing::BoardScene::create(mode);
    _scene->addChild(_game.get());

    using namespace pellora::event;
    // Listening begins once the board exists, and events not listed here never show up in
    // takeEvents().
    _events = std::make_unique<pellora::testing::GameEventLog>();
    _events->listen(SHOOT_ITEM_TIME_EVENT);
    _events->listen(COMPRESSOR_DOWN_EVENT);
    _events->listen(FINISH_SHOOTING_EVENT);
    _events->listen(LEVEL_CLEAR_EVENT);
    _events->listen(LEVEL_FAIL_EVENT);
    _events->listen(SHOW_LEVEL_FAIL_SPR);
    _events->listen(AddScore);
}

// Lets go of the log, board and scene while the runner they were made under still exists; the log
// sink goes last, so the filter also covers the teardown.
void BoardTest::TearDown() {
    _events.reset();
    _game = nullptr;
    _scene = nullptr;
    _runner.reset();
    engine::setLogSink({});
}

Vec2 BoardTest::shoot(int kind, float theta, float x, float y) {
    EggSprite* egg = EggSprite::create(kind);
    egg->setPosition(x, y);
    game()->board()->addChild(egg);
    egg->calculateMoveParameters(theta, 1.0f);
    for (int step = 0; step < 5000; ++step) {
        egg->move(game()->getBoardRect(), false);
        const Vec2 cell = rules()->findCollisionEgg(egg);
        // Only −1 in both coordinates means no contact: a touch at the ceiling left of column 0
        // gives (−1, 0), which still has to be attached.
        if (cell.x != -1.0f || cell.y != -1.0f) {
            rules()->attachedEggIntoMatrix(egg, cell);
            return cell;
        }
    }
    // The egg that touched nothing stays a child of the board, in no cell.
    return {-1.0f, -1.0f};
}

// Skips flight and contact test: the caller names the touched cell, and the rules choose where the
// egg sticks. The full shot is played out, so the returned egg may already have left the matrix
// with its group.
EggSprite* BoardTest::attach(int kind, Vec2 pos, Vec2 touched) {
    EggSprite* egg = EggSprite::create(kind);
    egg->setPosition(pos);
    game()->board()->addChild(egg);
    rules()->attachedEggIntoMatrix(egg, touched);
    return egg;
}

Vec2 BoardTest::placement(Vec2 pos, Vec2 touched) {
    EggSprite* egg = EggSprite::create(0);
    egg->setPosition(pos);
    game()->board()->addChild(egg);
    const Vec2 cell = rules()->placeEggOnMatrix(egg, touched);
    // Takes the trial egg off again, so that later calls find the board's children as before.
    egg->removeFromParent();
    return cell;
}

Vec2 BoardTest::centre(int column, int row) const {
    if (_mode == Mode::Level) {
        return pellora::TovUtils::getEggMatrixPos(column, row);
    }
    // In Endless mode the result depends on the current last row index, so set that before asking
    // for a centre.
    const Vec2 world =
        pellora::TovUtils::getEggMatrixWorldPos(column, row, _game->getLastRowIndex());
    return _game->board()->convertToNodeSpace(world);
}

void BoardTest::tick(int64_t ms) {
    // The clock moves first, so the update sees the new time; 31 ms become 31000 µs. However long
    // the step, one update runs and no frame.
    _runner->clock().advanceMicroseconds(ms * 1000);
    rules()->updateManager();
}

std::string BoardTest::takeEvents() {
    return _events->take();
}

} // namespace boardtest
