#include "bot/BotPlayer.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGame.h"

namespace pellora::bot {

namespace {

// Frames between two touch begins: the game refuses a begin within 350 ms of the last one.
constexpr uint64_t kTouchGapFrames = 22;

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
    if (!game || game->getInputLocked() || !game->getMatrixManager()) {
        return false;
    }
    if (game->getMatrixManager()->countEggs() == 0) {
        // A cleared Level board is won; an Endless board waits for its next rows.
        return game->getModeType() != 0 && _input.step();
    }
    const uint64_t frame = _input.frame();
    const bool touchAllowed = !_touchedOnce || frame >= _lastTouchFrame + kTouchGapFrames;
    if (_phase == Phase::Waiting && readyToShoot() && touchAllowed) {
        _decision = _bot.decide(*game);
        if (_decision.valid && _decision.swap) {
            // A tap on the current egg swaps it with the thrower's.
            const engine::Vec2 egg = game->getCurrentEgg()->getWorldPosition();
            _input.touchBegan(egg);
            _lastTouchFrame = frame;
            _touchedOnce = true;
            _phase = Phase::Swapping;
            if (!_input.step()) {
                return false;
            }
            _input.touchEnded(egg);
            return _input.step();
        }
        if (_decision.valid) {
            _phase = Phase::Aiming;
        }
    } else if (_phase == Phase::Swapping && readyToShoot() && touchAllowed) {
        _phase = Phase::Aiming;
    }
    if (_phase == Phase::Aiming) {
        // Touch, move and lift at the aim point, a frame apart.
        _input.touchBegan(_decision.touch);
        _lastTouchFrame = frame;
        _touchedOnce = true;
        if (!_input.step()) {
            return false;
        }
        _input.touchMoved(_decision.touch);
        if (!_input.step()) {
            return false;
        }
        _input.touchEnded(_decision.touch);
        _phase = Phase::Waiting;
        ++_shots;
        _guideMisses += _decision.guideColumn != _decision.landingColumn ||
                        _decision.guideRow != _decision.landingRow;
    }
    return _input.step();
}

} // namespace pellora::bot
