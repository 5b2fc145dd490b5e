#include "bot/BotPlayer.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGame.h"
#include "platform/headless/HeadlessRunner.h"

namespace pellora::bot {

namespace {

// Frames between two touch begins: the game refuses a begin within 350 ms of the last one.
constexpr uint64_t kTouchGapFrames = 22;

engine::Vec2 worldOf(const engine::Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

} // namespace

bool BotPlayer::readyToShoot() {
    MainGame* game = MainGame::getInstance();
    if (!game || game->getInputLocked() || game->getShooting() || game->getMovingEgg()) {
        return false;
    }
    EggSprite* current = game->getCurrentEgg();
    Dinosaur* thrower = game->getThrower();
    return current && current->getParent() == game->getItemContainer() &&
           current->getNumberOfRunningActions() == 0 && thrower && thrower->getItem() &&
           thrower->getItem() != current;
}

bool BotPlayer::step() {
    MainGame* game = MainGame::getInstance();
    if (!game || game->getInputLocked() || !game->getMatrixManager() ||
        game->getMatrixManager()->countEggs() == 0) {
        return false;
    }
    const uint64_t frame = _runner.frame();
    const bool touchAllowed = !_touchedOnce || frame >= _lastTouchFrame + kTouchGapFrames;
    switch (_phase) {
    case Phase::Waiting:
        if (readyToShoot() && touchAllowed) {
            _decision = _bot.decide(*game);
            if (!_decision.valid) {
                break;
            }
            if (_decision.swap) {
                _runner.tap(worldOf(*game->getCurrentEgg()));
                _lastTouchFrame = frame;
                _touchedOnce = true;
                _phase = Phase::Swapping;
                return true;
            }
            _phase = Phase::Aiming;
        }
        break;
    case Phase::Swapping:
        if (readyToShoot() && touchAllowed) {
            _phase = Phase::Aiming;
        }
        break;
    case Phase::Aiming:
        break;
    case Phase::Releasing:
        _runner.touchEnded(_decision.touch);
        _phase = Phase::Waiting;
        ++_shots;
        _guideMisses += _decision.guideColumn != _decision.landingColumn ||
                        _decision.guideRow != _decision.landingRow;
        _runner.step();
        return true;
    }
    if (_phase == Phase::Aiming) {
        _runner.touchBegan(_decision.touch);
        _lastTouchFrame = frame;
        _touchedOnce = true;
        _runner.step();
        _runner.touchMoved(_decision.touch);
        _phase = Phase::Releasing;
    }
    _runner.step();
    return true;
}

} // namespace pellora::bot
