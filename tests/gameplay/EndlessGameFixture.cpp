/*
 * Sets up an Endless game on a headless runner and plays it on behalf of the tests. Preparing
 * builds the runner, the service fakes, the context and the event record, and opening the scene
 * needs all of that in place. Time passes only through step(), which also keeps the frame count,
 * so each simulated touch is followed by a step. An egg on the board is known in three places, the
 * cell store, the node tree and the kind counts; layBoard() changes them together and boardFault()
 * checks that they agree.
 */
#include "tests/gameplay/EndlessGameFixture.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialogManager.h"

#include <cmath>
#include <sstream>

namespace gameplay_test {

using engine::Vec2;
using pellora::EggSprite;

// A failed assertion leaves only this function, so the calling test runs on without a scene unless
// it checks for that itself.
void EndlessGameFixture::startGame(engine::Size framePixels) {
    prepareGame(framePixels);
    ASSERT_TRUE(openScene());
}

void EndlessGameFixture::prepareGame(engine::Size framePixels) {
    platform_headless::HeadlessOptions options;
    options.framePixels = framePixels;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    // A fixed seed keeps the game's random choices the same from run to run.
    options.randomSeed = 1;
    _runner = std::make_unique<pellora::testing::GameRunner>(options);
    // The fakes go in before the context is created, so that nothing started by it can meet other
    // services.
    pellora::PluginUtils::install(fakes.set());
    _context = pellora::Context::create();

    _events = std::make_unique<pellora::testing::GameEventLog>();
    using namespace pellora::event;
    for (const qv::QVEvent<>* event : {&FINISH_SHOOTING_EVENT, &LEVEL_CLEAR_EVENT,
                                       &LEVEL_FAIL_EVENT, &SHOW_LEVEL_FAIL_SPR, &PushUp}) {
        _events->listen(*event);
    }
    _events->listen(NewLevel);
    _events->listen(AddScore);
}

bool EndlessGameFixture::openScene() {
    engine::Scene* scene = pellora::MainGame::Endless::scene();
    if (!scene) {
        return false;
    }
    engine::Director::getInstance().runWithScene(scene);
    step();
    // That frame brought the scene on; its own frame steps start with the next one.
    _frames = 0;
    return true;
}

EndlessGameFixture::~EndlessGameFixture() {
    endGame();
}

// Takes things down in the reverse order of prepareGame(), with the runner last. The null check
// makes a second call harmless, which happens whenever a test ends its game itself and the
// destructor follows.
void EndlessGameFixture::endGame() {
    if (!_runner) {
        return;
    }
    _events.reset();
    _frames = 0;
    _context = nullptr;
    _runner.reset();
}

// Looked up afresh on each call, so no pointer outlives a change of scene. Null when no game is
// running or the running one is not an Endless game.
pellora::MainGame::Endless* EndlessGameFixture::game() const {
    return dynamic_cast<pellora::MainGame::Endless*>(pellora::MainGame::getInstance());
}

void EndlessGameFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _runner->step();
        ++_frames;
    }
}

// The kind is used directly as an index, so it must lie within 0 to 7.
std::array<int, 8> EndlessGameFixture::eggsOnBoard(int lastRow) const {
    std::array<int, 8> kinds{};
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row <= lastRow; ++row) {
            if (EggSprite* egg = game()->getEggAt(column, row)) {
                ++kinds[static_cast<size_t>(egg->getEggType())];
            }
        }
    }
    return kinds;
}

std::string EndlessGameFixture::boardText(int lastRow) const {
    std::string text;
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column < 8; ++column) {
            EggSprite* egg = game()->getEggAt(column, row);
            // One digit per egg: kinds 3 and 5 in the first two columns of an otherwise empty row
            // give "35......".
            text += egg ? static_cast<char>('0' + egg->getEggType()) : '.';
        }
        text += '\n';
    }
    return text;
}

// Gathers all disagreements into one text instead of stopping at the first, so a failing test
// shows the whole state of the board.
std::string EndlessGameFixture::boardFault() const {
    pellora::MainGame::Endless* g = game();
    const std::array<int, 8> onBoard = eggsOnBoard();
    std::ostringstream fault;
    for (int kind = 0; kind < 8; ++kind) {
        if (onBoard[static_cast<size_t>(kind)] != g->getMatrixManager()->getEggCount(kind)) {
            fault << "kind " << kind << ": " << onBoard[static_cast<size_t>(kind)]
                  << " on the board, counted " << g->getMatrixManager()->getEggCount(kind) << "; ";
        }
    }
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < pellora::EndlessCellPositions::kRowCount; ++row) {
            EggSprite* egg = g->getEggAt(column, row);
            if (!egg) {
                continue;
            }
            // The remainder is 1 for a short row and 0 for a full one, so this holds only for
            // column 0 of a short row. With row 3 and last row index 4, 7 % 2 = 1 is greater than
            // column 0 but not than column 1.
            if ((row + g->getLastRowIndex()) % 2 > column) {
                fault << "egg in column 0 of short row " << row << "; ";
            }
            const Vec2 cell = g->getEggPosition(column, row);
            if (egg->getParent() != g->getBoardItems() ||
                std::abs(egg->getPositionX() - cell.x) > 1e-3f ||
                std::abs(egg->getPositionY() - cell.y) > 1e-3f) {
                fault << "egg of (" << column << ", " << row << ") off its cell; ";
            }
        }
    }
    return fault.str();
}

void EndlessGameFixture::layBoard(const std::vector<LaidEgg>& eggs) {
    pellora::MainGame::Endless* g = game();
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < pellora::EndlessCellPositions::kRowCount; ++row) {
            if (EggSprite* egg = g->getEggAt(column, row)) {
                // The kind is read while the egg is still in the tree, since leaving its parent
                // may drop a reference that keeps it alive.
                g->getMatrixManager()->removeEggIndex(egg->getEggType());
                egg->removeFromParent();
                g->setEggAt(column, row, nullptr);
            }
        }
    }
    // Cells should not repeat: both eggs would be added to the tree and counted, while the cell
    // gives back only one.
    for (const LaidEgg& laid : eggs) {
        EggSprite* egg = EggSprite::create(laid.kind);
        egg->setPosition(g->getEggPosition(laid.column, laid.row));
        g->getBoardItems()->addChild(egg);
        g->setEggAt(laid.column, laid.row, egg);
        g->getMatrixManager()->addEggIndex(laid.kind);
    }
}

void EndlessGameFixture::loadKind(int kind) {
    game()->getCurrentEgg()->setEggType(kind);
    game()->getThrower()->switchItem(kind);
}

void EndlessGameFixture::shootUp() {
    // The egg's position is relative to its parent while touches are in world space. Adding to y
    // alone keeps the aim exactly vertical.
    const Vec2 egg = game()->getCurrentEgg()->getParent()->convertToWorldSpace(
        game()->getCurrentEgg()->getPosition());
    const Vec2 target = egg + Vec2(0.0f, 100.0f);
    _runner->touchBegan(target);
    step();
    _runner->touchEnded(target);
    step();
    // Checked before the wait, because without a moving egg the wait would succeed at once and a
    // shot that never left would look landed.
    ASSERT_NE(game()->getMovingEgg(), nullptr) << "the shot did not leave";
    ASSERT_TRUE(stepUntil([this] { return game()->getMovingEgg() == nullptr; }, 120));
}

void EndlessGameFixture::tapUpButton() {
    engine::ControlButton* up = game()->getUpButton();
    // Up to 7200 frames, two minutes of play at 60 frames a second.
    ASSERT_TRUE(stepUntil([up] { return up->isVisible(); }, 120 * 60)) << "no up button";
    _runner->tapNode(*up);
    step();
    ASSERT_NE(dynamic_cast<pellora::QuestionPopup*>(topDialog()), nullptr) << "no question";
    // The popup slides in before its buttons take touches.
    step(60);
}

void EndlessGameFixture::answer(bool yes) {
    // The cast gives null both for no popup and for one of another kind, so answering before
    // tapUpButton() has brought up the question fails here.
    auto* question = dynamic_cast<pellora::QuestionPopup*>(topDialog());
    ASSERT_NE(question, nullptr);
    _runner->tapNode(yes ? *question->getYesButton() : *question->getNoButton());
    step();
}

std::string EndlessGameFixture::takeEvents() {
    return _events->take();
}

int EndlessGameFixture::played(const std::string& file) const {
    return _runner->audio().effectsPlayed(file);
}

qv::QVDialog* EndlessGameFixture::topDialog() const {
    return qv::QVDialogManager::getInstance()->getCurrentDialog();
}

void EndlessGameFixture::setVideoReady(bool ready) {
    fakes.videoAds->setStatus("video", ready ? plugins::VideoAds::kStatusReady : 0);
}

} // namespace gameplay_test
