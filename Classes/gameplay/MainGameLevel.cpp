/*
 * Carries one level from its stored number to its result. init and resetLevel load the level's
 * grid, hookEggMatrixtoLevel turns that grid into egg sprites, and the listeners added in onEnter
 * drive everything after that. A win polls until the falling eggs are gone, a loss goes straight
 * to its popup, and without a popup either one dispatches NewLevel itself. The stored CurrentLevel
 * is shared by all these paths: load, win and loss write it, and the skip offer adds 1 to it.
 */
#include "Classes/gameplay/MainGameLevel.h"

#include "Classes/board/EggMatrixManagerLevel.h"
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/EarthQuake.h"
#include "Classes/gameplay/FailureCounts.h"
#include "Classes/gameplay/QuestionVideoResult.h"
#include "Classes/level/LevelManager.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/services/AdsUtils.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/StoredData.h"
#include "Classes/shell/Texts.h"
#include "Classes/shell/TovPersistence.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <string>

namespace pellora {
namespace {

std::string levelText(int level) {
    // "Level " takes 6 characters, an int at most 11 and the terminator 1, so 18 bytes are enough
    // for every level number.
    char text[32];
    std::snprintf(text, sizeof text, "Level %d", level);
    return text;
}

} // namespace

engine::Scene* MainGame::Level::scene() {
    return openGameScene("MainGame-Level", 0);
}

MainGame::Level* MainGame::Level::create() {
    return engine::autoreleased(new Level(), [](Level& level) { return level.init(); });
}

bool MainGame::Level::init() {
    if (!BaseLayer::init()) {
        return false;
    }
    layoutName = "MainGame-Level.layout";
    matrixManager = EggMatrixManager::Level::create(kRows, kColumns);
    int stored = data::CurrentLevel.get();
    // The corrected number is written back as well, so other readers of CurrentLevel see the same
    // level as the one loaded here.
    if (stored < 1) {
        engine::logError("game", "stored CurrentLevel %d is below 1; level 1 is played", stored);
        stored = 1;
        data::CurrentLevel.set(stored);
    }
    levelManager = LevelManager::create(stored, kRows, kColumns);
    levelGrid = levelManager->getCurrentLevel();
    emptyCellStore();
    scheduleUpdate();
    TovPersistence::getInstance()->setBeginLevel(levelManager->getLevelIndex());
    return true;
}

void MainGame::Level::emptyCellStore() {
    eggGrid.clear();
    for (int column = 0; column < kColumns; ++column) {
        // The inclusive bound gives rows 0 to 13, two more than the level grid has.
        // hookEggMatrixtoLevel clears only up to row 12 and skips column 0 of odd rows, so those
        // remaining cells get their empty entries here.
        for (int row = 0; row <= kRows + 1; ++row) {
            eggGrid[column][row] = nullptr;
        }
    }
}

void MainGame::Level::resetLevel(int level) {
    // A number outside the built-in levels starts level 1, and level 1 is what is stored.
    int current = level;
    if (current > levelManager->getMaxLevel() || current < 1) {
        current = 1;
    }
    data::CurrentLevel.set(current);
    // The index has to be set before getCurrentLevel is called below, because that call picks the
    // map by this index.
    levelManager->setLevelIndex(current);

    emptyCellStore();
    if (levelLabel) {
        levelLabel->setString(std::to_string(current));
    }
    fixTopPositionBar();
    // The new grid must be in place before the board is laid, since hookEggMatrixtoLevel reads the
    // egg kinds from levelGrid.
    levelGrid = levelManager->getCurrentLevel();
    layNewBoard();
    TovPersistence::getInstance()->setBeginLevel(levelManager->getLevelIndex());
}

void MainGame::Level::hookEggMatrixtoLevel() {
    for (int row = 0; row <= kRows; ++row) {
        // Rows are staggered: an even row uses columns 0 to 7, an odd row only 1 to 7, so whatever
        // the grid holds in column 0 of an odd row is ignored.
        for (int column = row % 2; column < kColumns; ++column) {
            // Clearing comes before the tests below, so cells without an egg, and the whole of row
            // 12 under the grid, end up empty too.
            setEggAt(column, row, nullptr);
            // The grid is as wide as its map, not as the board, so a narrower map simply leaves
            // the columns to its right empty.
            if (row >= kRows || column >= static_cast<int>(levelGrid.size()) ||
                row >= static_cast<int>(levelGrid[column].size())) {
                continue;
            }
            const uint8_t kind = levelGrid[column][row];
            if (kind == kEmptyCell) {
                continue;
            }
            EggSprite* egg = EggSprite::create(kind);
            setEggAt(column, row, egg);
            egg->setPosition(getLayoutCellPosition(column, row, row % 2));
            if (boardItems) {
                boardItems->addChild(egg);
            }
            matrixManager->addEggIndex(kind);
        }
    }
}

void MainGame::Level::fixTopPositionBar() {
    if (foot && wallTop) {
        // The gap is measured before wallTop moves, so foot keeps its distance. With foot at 380,
        // wallTop at 400 and 30 high, and the board's top at 450, the gap is -20, wallTop goes to
        // 480 and foot to 460.
        const float gap = foot->getPositionY() - wallTop->getPositionY();
        wallTop->setPositionY(boardRect.getMaxY() + wallTop->getBoundingBox().size.height);
        foot->setPositionY(wallTop->getPositionY() + gap);
    }
    if (topNode) {
        // A shake from warningShake repeats for ever, so it has to be stopped before the position
        // is reset, or it would go on moving the node.
        topNode->stopAllActions();
        topNode->setPosition(0.0f, 0.0f);
    }
}

void MainGame::Level::onEnter() {
    MainGame::onEnter();
    // Without a loaded layout none of the Level listeners are attached, so the events below do
    // nothing in this scene.
    if (!layoutLoaded) {
        return;
    }
    keepListener(event::COMPRESSOR_DOWN_EVENT.addListener([this](int) { compressorMoveDown(0); }));
    keepListener(event::LEVEL_CLEAR_EVENT.addListener([this] { onLevelClear(); }));
    keepListener(event::SHOW_LEVEL_FAIL_SPR.addListener([this] { onLevelFailShown(); }));
    keepListener(event::SHOOT_ITEM_TIME_EVENT.addListener([this](int n) { warningShake(n); }));
    if (btnMenu && btnPause) {
        btnMenu->setVisible(false);
        btnPause->setPosition(btnMenu->getPosition());
        if (engine::Node* holder = btnPause->getParent()) {
            // The scale is set on the button's parent, so anything else under that node shrinks
            // with it.
            holder->setScale(0.8f);
        }
    }
}

void MainGame::Level::warningShake(int shots) {
    if (!topNode) {
        return;
    }
    // The previous shake never ends by itself; stopping it first keeps two shakes from running on
    // the node together.
    topNode->stopAllActions();
    // Shots left until the ceiling drops. With eight shots to a drop, 6 shots leave 2 and start
    // the first shake, and 7 leave 1 and start the second.
    const int left = rules::shotsPerCeilingDrop(matrixManager->getMaxColumnDefault()) - shots;
    if (left == rules::kFirstWarningShots) {
        topNode->runAction(engine::RepeatForever::create(EarthQuake::create(2.0f, 1.0f)));
    } else if (left == 1) {
        topNode->runAction(engine::RepeatForever::create(EarthQuake::create(2.0f, 2.5f)));
    } else {
        // A shake stopped midway can leave the node displaced, so it is put back to rest here.
        topNode->setPosition(0.0f, 0.0f);
    }
}

void MainGame::Level::onLevelClear() {
    isAiming = true;
    isInputLocked = true;
    Audio::getInstance()->playSoundWhenOn(SoundId::Clear);
    // The win is stored at once: the popup waits for the falling eggs, and a player who
    // quits or opens the menu meanwhile has still won.
    data::CurrentLevel.set(levelManager->getLevelIndex() + 1);
    // This poll has no end of its own; checkClearFinished stops it once the board node is empty.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(0.1f),
                                  engine::CallFunc::create([this] { checkClearFinished(); })})));
}

void MainGame::Level::checkClearFinished() {
    if (boardItems && !boardItems->getChildren().empty()) {
        return;
    }
    // Ends the poll that called this method, so the popup is made only once. It also stops every
    // other action running on the scene node, so an action that must outlast a win cannot run
    // there.
    stopAllActions();
    const int next = levelManager->getLevelIndex() + 1;
    data::CurrentLevel.set(next);
    // With 100 levels, winning level 99 gives next 100 and Success, while winning level 100 gives
    // 101 and Finish.
    const EndPopup::State state =
        next > levelManager->getMaxLevel() ? EndPopup::State::Finish : EndPopup::State::Success;
    // Every tenth win, and the last level, asks for a review in place of an interstitial.
    const auto shown = [state] {
        AnalyticHandler::getInstance()->logEvent("Playing", "Success",
                                                 levelText(data::CurrentLevel.get()), 1);
        if (data::CompleteCounter.get() % rules::kWinsPerReviewPrompt != 0 &&
            state != EndPopup::State::Finish) {
            showInterstitial();
        } else {
            ReviewUtils::getInstance()->show();
        }
        // Raised only after the test above, which therefore sees the count before this win: with a
        // prompt every ten wins, the values 0, 10 and 20 ask for a review.
        data::CompleteCounter.set(data::CompleteCounter.get() + 1);
    };
    EndPopup* popup = EndPopup::node();
    if (!popup) {
        // Without the popup the game goes on as its Next button would.
        engine::logError("game", "EndPopup.layout gives no popup; level %d starts", next);
        submitScore("Level", next);
        shown();
        event::NewLevel.dispatch(next);
        return;
    }
    popup->setLevel(next);
    submitScore("Level", next);
    popup->setState(state);
    // The callback keeps its own copy of shown, and shown its own copy of state, so neither
    // depends on the locals of this method.
    popup->addShowEndedCallback([shown](engine::Node*, qv::QVDialog*) { shown(); }, 0);
    popup->show(0);
}

void MainGame::Level::onLevelFailShown() {
    // The loss is counted under the stored level, read before the line below writes the played
    // level back.
    const int losses = FailureCounts::increase(data::CurrentLevel.get());
    const int level = levelManager->getLevelIndex();
    // The skip offer later dispatches this stored value plus 1, so it must name the level just
    // lost.
    data::CurrentLevel.set(level);
    const auto shown = [level] {
        AnalyticHandler::getInstance()->logEvent("Playing", "Fail", levelText(level), 1);
        showInterstitial();
    };
    EndPopup* popup = EndPopup::node();
    if (!popup) {
        // Without the popup the game goes on as its Retry button would.
        engine::logError("game", "EndPopup.layout gives no popup; level %d starts again", level);
        submitScore("HighLevel", level);
        shown();
        event::NewLevel.dispatch(level);
        return;
    }
    popup->setLevel(level + 1);
    submitScore("HighLevel", level);
    popup->setState(EndPopup::State::Fail);
    popup->addShowEndedCallback([shown](engine::Node*, qv::QVDialog*) { shown(); }, 0);
    // Zero is a multiple of everything, hence the test for losses above 0. With an offer every
    // three losses, the counts 3, 6 and 9 qualify.
    if (AdsUtils::getInstance()->isAvaliableVideo() && losses > 0 &&
        losses % rules::kLossesPerSkipOffer == 0) {
        // The popup runs its own callbacks, so it is alive when this one runs; holding it here
        // would keep it (and its callbacks) alive for ever.
        EndPopup* failure = popup;
        popup->addShowEndedCallback([failure](engine::Node*, qv::QVDialog*) { offerSkip(failure); },
                                    0);
    }
    popup->show(0);
}

AdsBase::VideoCallback MainGame::Level::skipVideoResult(CustomDialog* question) {
    // Naming SkipLevel as the reward ties the video to the listener that offerSkip attaches to the
    // failure popup.
    return questionVideoResult(question, event::SkipLevel, "the skip offer's video");
}

// Chains two popups: Yes plays the video, a watched video closes the question and fires SkipLevel,
// and that hides the failure popup, whose end starts the next level. After losing level 12,
// NewLevel carries 13.
void MainGame::Level::offerSkip(EndPopup* failurePopup) {
    QuestionPopup* question = QuestionPopup::node();
    if (!question) {
        engine::logError("game", "QuestionPopup.layout gives no popup; no skip is offered");
        return;
    }
    question->setMessage(texts::skipLevelOffer());
    question->addAction(QuestionPopup::Result::Yes, [](CustomDialog* dialog) {
        AdsUtils* ads = AdsUtils::getInstance();
        // onLevelFailShown tested this before its popup was shown; the player answers later, when
        // the video may no longer be available.
        if (!ads->isAvaliableVideo()) {
            // No video to watch: the question closes rather than waiting for a result that
            // never comes.
            dialog->hide();
            return;
        }
        ads->showVideo(skipVideoResult(dialog));
    });
    question->addAction(QuestionPopup::Result::No, [](CustomDialog* dialog) { dialog->hide(); });
    question->show(0);
    // The listener belongs to the failure popup, which it captures, and not to the question, which
    // has closed by the time SkipLevel fires.
    failurePopup->addEventListener(event::SkipLevel.addListener([failurePopup] {
        // Added before hide is called, so the callback is in place whenever the hiding ends.
        failurePopup->addHideEndedCallback(
            [] { event::NewLevel.dispatch(data::CurrentLevel.get() + 1); }, 0);
        failurePopup->hide();
    }));
}

} // namespace pellora
