// The Endless scene. Sections, in order: creation and a new game; rows in and out; the frame
// step; score, push-up and result.
#include "Classes/gameplay/MainGameEndless.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggMatrixManagerEndless.h"
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/QuestionVideoResult.h"
#include "Classes/level/LevelManager.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/services/AdsUtils.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/LayoutHelper.h"
#include "Classes/shell/StoredData.h"
#include "Classes/shell/Texts.h"
#include "Classes/shell/TimeUtils.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace pellora {
namespace {

// The stopwatch of the up button's poll, once a second; a push-up restarts it.
const char* const kVideoTimer = "isAvaliableVideo";
// The score pops to this scale and back when points come: its 18-point digits then still fit
// the 30-point pill behind them (at twice the size they grew past it and looked soft).
constexpr float kScorePop = 1.3f;
constexpr int64_t kPollIntervalMicroseconds = 1000000;
constexpr const char* kLeaderboard = "Endless";

} // namespace

// --- Creation and a new game -------------------------------------------------------------

engine::Scene* MainGame::Endless::scene() {
    // The 1 must match what this mode's getModeType() returns, or openGameScene logs the mismatch
    // and gives null.
    return openGameScene("MainGame-Endless", 1);
}

MainGame::Endless* MainGame::Endless::create() {
    return engine::autoreleased(new Endless(), [](Endless& endless) { return endless.init(); });
}

bool MainGame::Endless::init() {
    if (!BaseLayer::init()) {
        return false;
    }
    layoutName = "MainGame-Endless.layout";
    matrixManager = EggMatrixManager::Endless::create(kRows, kColumns);
    levelManager = LevelManager::create(kRows, kColumns);
    // Needs the level manager created above, as the starting rows come from it. The layout is not
    // loaded yet, so this fills only the level grid and makes no sprites.
    reset();
    scheduleUpdate();
    return true;
}

// Puts the data of a new game in place: score, drift, push-ups, row counter and level grid. It
// makes no sprites; resetLevel follows it with layNewBoard, which lays the eggs from this grid.
void MainGame::Endless::reset() {
    score = 0;
    drift = EndlessDrift();
    pushUpsLeft = kPushUpsPerGame;
    data::EndlessCurrentScore.set(0);
    if (boardItems) {
        // The fresh drift starts its offset anew, so the scroll left on the board node by the last
        // game has to go too.
        boardItems->setPosition(engine::Vec2(0.0f, 0.0f));
    }
    eggGrid.clear();
    lastRowIndex = 0;
    clearAndResize();
    for (int taken = 0; taken < kStartRows; ++taken) {
        // Each row is asked for by the counter's value before the increment, so the first is
        // number 0. As addNewRow inserts at the front, row 0 ends up kStartRows - 1 cells deep and
        // the last row taken is the top one.
        const EndlessRow row = levelManager->getEndless(lastRowIndex);
        ++lastRowIndex;
        addNewRow(row, false);
    }
}

void MainGame::Endless::clearAndResize() {
    levelGrid.assign(kColumns, std::vector<uint8_t>(kRows, kEmptyCell));
}

// The level number is ignored: an Endless game has just one beginning. reset() must come before
// layNewBoard(), because laying the eggs reads both the level grid and lastRowIndex.
void MainGame::Endless::resetLevel(int) {
    score = 0;
    if (levelLabel) {
        levelLabel->setString("0");
    }
    fixTopPositionBar();
    reset();
    hideUpButton();
    layNewBoard();
}

void MainGame::Endless::hookEggMatrixtoLevel() {
    // Goes one row past kRows on purpose: that extra row only has its cells emptied.
    for (int row = 0; row <= kRows; ++row) {
        // The starting column follows the row's parity, since a row of parity 1 has no cell in
        // column 0. With lastRowIndex 9, row 0 starts at column 1 and row 1 at column 0.
        for (int column = (lastRowIndex + row) % 2; column < kColumns; ++column) {
            setEggAt(column, row, nullptr);
            if (row >= kRows || !boardItems || column >= static_cast<int>(levelGrid.size()) ||
                row >= static_cast<int>(levelGrid[column].size())) {
                continue;
            }
            const uint8_t kind = levelGrid[column][row];
            if (kind == kEmptyCell) {
                continue;
            }
            EggSprite* egg = EggSprite::create(kind);
            setEggAt(column, row, egg);
            egg->setPosition(getEggPosition(column, row));
            boardItems->addChild(egg);
            // The board model's counts must match the eggs laid, because the thrower's new eggs
            // are chosen from them.
            matrixManager->addEggIndex(kind);
        }
    }
}

engine::Vec2 MainGame::Endless::getEggPosition(int column, int row) {
    // The position table is built for one board rectangle and is made again once that rectangle
    // differs, as after a new design size. The row counter is passed on each call, so it must
    // already be up to date when a position is asked for.
    if (positions.getBoardRect() != boardRect) {
        positions = EndlessCellPositions(boardRect);
    }
    return positions.at(column, row, lastRowIndex);
}

void MainGame::Endless::fixTopPositionBar() {
    if (topNode) {
        // A move still running on the top bar would otherwise carry it away from its starting
        // place again.
        topNode->stopAllActions();
        topNode->setPosition(engine::Vec2(0.0f, 0.0f));
    }
}

// --- Rows in and out ---------------------------------------------------------------------

void MainGame::Endless::addNewRow(const EndlessRow& row, bool animate) {
    // The loops below index the level grid by the row's columns, so the sizes must agree; a row
    // that does not fit is dropped whole.
    if (levelGrid.size() != row.size()) {
        engine::logError("game", "an Endless row of %zu kinds does not fit a board of %zu columns",
                         row.size(), levelGrid.size());
        return;
    }
    for (size_t column = 0; column < row.size(); ++column) {
        levelGrid[column].insert(levelGrid[column].begin(), row[column]);
    }
    if (!animate || !boardItems) {
        return;
    }
    // The board node has just risen one row with the offset; its children go down one row, so
    // nothing moves on screen.
    for (engine::Node* child : boardItems->getChildren()) {
        // The children include the shot egg in flight, so it keeps its place relative to the rows.
        child->setPositionY(
            static_cast<float>(static_cast<double>(child->getPositionY()) - kRowHeight));
    }
    const int lastCell = EndlessCellPositions::kRowCount - 1;
    for (int column = 0; column < kColumns; ++column) {
        // Works from the bottom cell up so that each egg is read before its cell is overwritten.
        // The column stays the same: the cell row and lastRowIndex have both grown by 1, so their
        // sum keeps its parity and the egg does not shift sideways.
        for (int cellRow = lastCell; cellRow >= 1; --cellRow) {
            setEggAt(column, cellRow, getEggAt(column, cellRow - 1));
        }
        setEggAt(column, 0, nullptr);
    }
    // The caller has already raised lastRowIndex, so this is the parity of the new top row: at 10
    // it fills from column 0, at 11 from column 1.
    for (int column = lastRowIndex % 2; column < kColumns; ++column) {
        const uint8_t kind = levelGrid[column][0];
        if (kind == kEmptyCell || getEggAt(column, 0)) {
            continue;
        }
        EggSprite* egg = EggSprite::create(kind);
        setEggAt(column, 0, egg);
        matrixManager->addEggIndex(kind);
        boardItems->addChild(egg);
        egg->setPosition(getEggPosition(column, 0));
    }
}

// Takes off the top row, cell row 0, and undoes what an animated addNewRow did to the board: the
// children go up one row and the cells move up by one. The caller must have lowered lastRowIndex
// first, so that the parity still fits the shifted eggs.
void MainGame::Endless::removeLastRow() {
    if (boardItems) {
        for (engine::Node* child : boardItems->getChildren()) {
            child->setPositionY(
                static_cast<float>(static_cast<double>(child->getPositionY()) + kRowHeight));
        }
    }
    const int lastCell = EndlessCellPositions::kRowCount - 1;
    for (int column = 0; column < kColumns; ++column) {
        if (EggSprite* egg = getEggAt(column, 0)) {
            // The row comes back from the level grid when the field sinks again; the eggs it
            // takes off the board leave the board's counts now, or the thrower would go on
            // offering kinds that are gone.
            matrixManager->removeEggIndex(egg->getEggType());
            egg->removeFromParent();
            setEggAt(column, 0, nullptr);
        }
        // Runs from the top down, the reverse of addNewRow, so that each cell is read before it is
        // overwritten.
        for (int cellRow = 0; cellRow < lastCell; ++cellRow) {
            setEggAt(column, cellRow, getEggAt(column, cellRow + 1));
        }
        setEggAt(column, lastCell, nullptr);
    }
}

void MainGame::Endless::applyRowShifts() {
    // One frame's drift may cross more than one row, so shifts are taken one at a time until none
    // is left. The argument tells the drift whether the counter is above 0, as Leave lowers it.
    for (;;) {
        switch (drift.takeRowShift(lastRowIndex > 0)) {
        case EndlessDrift::RowShift::Enter: {
            // The number is read before the increment here and lowered first in Leave, which keeps
            // the two in step: going from 12 back to 11, the next Enter asks for row 11 again.
            const EndlessRow row = levelManager->getEndless(lastRowIndex);
            ++lastRowIndex;
            addNewRow(row, true);
            // Comes after addNewRow, because the thrower can only choose among kinds the new row
            // has just added to the counts.
            if (throwerLeftEmpty) {
                reloadAfterClearedBoard();
            }
            break;
        }
        case EndlessDrift::RowShift::Leave:
            --lastRowIndex;
            removeLastRow();
            break;
        case EndlessDrift::RowShift::None:
            return;
        }
    }
}

void MainGame::Endless::reloadAfterClearedBoard() {
    // Cleared before the refill, which sets it again if the board still has no egg to choose from;
    // the next row then gets another try.
    throwerLeftEmpty = false;
    if (dinosaur && !dinosaur->getItem()) {
        refillThrower();
    }
    if (!currentItem) {
        prepareNextEgg();
    }
}

// --- The frame step ----------------------------------------------------------------------

void MainGame::Endless::update(float dt) {
    if (layoutLoaded && boardItems) {
        drift.advance(dt);
        applyRowShifts();
        // The board node takes its offset before the test, so the test sees the rows where they
        // are drawn in this frame.
        boardItems->setPositionY(drift.scrollOffset);
        testGameOver();
        if (isInputLocked && btnUp && btnUp->isVisible()) {
            hideUpButton();
        }
        pollUpButton();
    }
    // The flight step comes last, so the shot egg meets the rows where this frame has put them. It
    // runs without a layout too.
    MainGame::update(dt);
}

float MainGame::Endless::getLineY() const {
    if (overLine && overLine->getParent()) {
        return overLine->getWorldPosition().y;
    }
    return boardRect.origin.y;
}

void MainGame::Endless::testGameOver() {
    // Only the height matters here; column 1 is used because rows of both parities have it.
    const engine::Vec2 lowest = getEggPosition(1, matrixManager->getMaxRow());
    // Kept in a member for pollUpButton, which therefore has to run after this test. It is
    // refreshed even once the game is lost.
    eggBottom = boardItems->convertToWorldSpace(lowest).y - kEggRadius;
    // World y grows upwards, so the field may sink kLossBelowLine points past the line before the
    // game is lost. The lock makes the loss happen once, not in each later frame.
    if (!isInputLocked && eggBottom < getLineY() - rules::kLossBelowLine) {
        matrixManager->gameFail();
        // Locks aiming and input, with the lose sound: the failure event that the board's
        // sequence fires next finds the game lost already and plays it no second time.
        lockForFailure();
    }
}

void MainGame::Endless::pollUpButton() {
    if (TimeUtils::getDeltaMicroseconds(kVideoTimer, false) < kPollIntervalMicroseconds) {
        return;
    }
    TimeUtils::takeBegin(kVideoTimer);
    if (!btnUp) {
        return;
    }
    const float lineY = getLineY();
    // A shown button is withdrawn by height alone; acceptPushUp asks again whether a video is
    // there. A new offer needs a running game, a push-up left, a field low enough and a video
    // ready.
    if (btnUp->isVisible()) {
        if (eggBottom > lineY + rules::kWithdrawAbove) {
            hideUpButton();
        }
    } else if (!isInputLocked && pushUpsLeft > 0 && eggBottom < lineY + rules::kOfferBelow &&
               AdsUtils::getInstance()->isAvaliableVideo()) {
        showUpButton();
    }
}

void MainGame::Endless::showUpButton() {
    // The caller must have checked that btnUp is bound.
    btnUp->setVisible(true);
    if (engine::Sprite* background = btnUp->getBackgroundSprite()) {
        // The pulse never ends by itself, so an earlier one is stopped before a new one starts.
        // One cycle lasts 2.2 seconds: 0.2 up to full opacity, 2 down to 100.
        background->stopAllActions();
        background->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeTo::create(0.2f, 255), engine::FadeTo::create(2.0f, 100)})));
    }
}

void MainGame::Endless::hideUpButton() {
    if (!btnUp) {
        return;
    }
    btnUp->setVisible(false);
    if (engine::Sprite* background = btnUp->getBackgroundSprite()) {
        background->stopAllActions();
    }
}

// --- Score, push-up and result -----------------------------------------------------------

void MainGame::Endless::onEnter() {
    MainGame::onEnter();
    if (!layoutLoaded) {
        return;
    }
    // The handlers capture this scene, so they go through keepListener, which ties them to its
    // time on screen; entering again registers them afresh.
    keepListener(event::SHOW_LEVEL_FAIL_SPR.addListener([this] { showResult(); }));
    keepListener(event::AddScore.addListener([this](int points) { addScore(points); }));
    keepListener(event::PushUp.addListener([this] { pushUp(); }));
    // A shot that empties the board ends like any other; the rows keep coming.
    keepListener(event::LEVEL_CLEAR_EVENT.addListener([this] { finishShootingEggs(nullptr); }));
}

void MainGame::Endless::addScore(int points) {
    score += points;
    data::EndlessCurrentScore.set(score);
    // Only a score above the best counts: with a best of 500, reaching 500 changes nothing, while
    // 510 is stored and submitted. From then on, each further gain in that game is submitted too.
    if (data::EndlessHighScore.get() < score) {
        data::EndlessHighScore.set(score);
        submitScore(kLeaderboard, data::EndlessHighScore.get());
    }
    if (levelLabel) {
        levelLabel->setString(std::to_string(score));
        levelLabel->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, kScorePop), engine::ScaleTo::create(0.2f, 1.0f)}));
    }
}

void MainGame::Endless::onUpClicked(engine::Ref*, engine::Control::EventType) {
    Audio::getInstance()->playSoundWhenOn(SoundId::Click);
    QuestionPopup* question = QuestionPopup::node();
    if (!question) {
        engine::logError("game", "QuestionPopup.layout gives no question popup; no push-up offer");
        return;
    }
    question->setMessage(texts::pushUpOffer());
    // Yes leaves the question open, as acceptPushUp closes it or hands it on to the video's
    // result.
    question->addAction(QuestionPopup::Result::Yes,
                        [this](CustomDialog* popup) { acceptPushUp(popup); });
    question->addAction(QuestionPopup::Result::No, [](CustomDialog* popup) { popup->hide(); });
    question->show(0);
}

void MainGame::Endless::acceptPushUp(CustomDialog* question) {
    // The push-up is spent on the answer, before it is known whether a video can be shown. The
    // test keeps the count from going below 0.
    if (pushUpsLeft > 0) {
        --pushUpsLeft;
    }
    if (pushUpsLeft == 0) {
        hideUpButton();
    }
    AdsUtils* ads = AdsUtils::getInstance();
    if (!ads->isAvaliableVideo()) {
        // Nothing would ever answer: the question closes now and the push-up stays used.
        question->hide();
        return;
    }
    // The field is not pushed here: that waits for the PushUp event, which pushUp() listens for.
    ads->showVideo(questionVideoResult(question, event::PushUp, "the push-up video"));
}

void MainGame::Endless::pushUp() {
    hideUpButton();
    // Gives the field a full second to rise before the poll may offer the button again.
    TimeUtils::takeBegin(kVideoTimer);
    drift.startPush();
}

void MainGame::Endless::showResult() {
    EndPopup* popup = EndPopup::node();
    if (!popup) {
        engine::logError("game",
                         "EndPopup.layout gives no result popup; a new Endless game starts");
        // The locked game would otherwise stay on screen with no way to go on. The -1 has no
        // effect, as resetLevel ignores its argument.
        resetLevel(-1);
        return;
    }
    // The best score goes to the board at every game over, beaten or not.
    submitScore(kLeaderboard, data::EndlessHighScore.get());
    popup->setState(EndPopup::State::Endless);
    // Waits until the popup has finished showing before the interstitial may come up. The callback
    // captures nothing and reads the score from the stored data, which addScore keeps current.
    popup->addShowEndedCallback(
        [](engine::Node*, qv::QVDialog*) {
            AnalyticHandler::getInstance()->logEvent("Playing", "Endless", "Score",
                                                     data::EndlessCurrentScore.get());
            showInterstitial();
        },
        0);
    popup->show(0);
}

} // namespace pellora
