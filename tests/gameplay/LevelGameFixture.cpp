/*
 * Brings up a headless game for one test, plays it through touches and frames, and takes it down
 * again. startServices builds the runner, the fakes, the context and the event log in that order,
 * and startLevel opens the Level scene on top of them. The shooting and board helpers then work on
 * the running MainGame instance, and aim keeps the point that release lifts the finger from.
 * Layout overrides have to be given before the start, since only startServices writes them out.
 */
#include "tests/gameplay/LevelGameFixture.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialogManager.h"
#include "testing/EmptyBoard.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace gameplay_test {

using engine::Vec2;

// Level::scene() takes no level number, so the level is stored first, once the services are up.
void LevelGameFixture::startLevel(int level, engine::Size framePixels, uint32_t seed) {
    startServices(framePixels, seed);
    pellora::data::CurrentLevel.set(level);
    engine::Scene* scene = pellora::MainGame::Level::scene();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance().runWithScene(scene);
    _runner->step();
}

void LevelGameFixture::startLevelReadyToShoot(int level) {
    // A failed assertion in startLevel returns only from startLevel. Without this wrapper the wait
    // below would go on and call into a game that does not exist.
    ASSERT_NO_FATAL_FAILURE(startLevel(level));
    ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
}

void LevelGameFixture::overrideLayout(const std::string& name, const std::string& text) {
    _layouts.emplace_back(name, text);
}

void LevelGameFixture::startServices(engine::Size framePixels, uint32_t seed) {
    platform_headless::HeadlessOptions options;
    options.framePixels = framePixels;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    options.randomSeed = seed;
    _runner = std::make_unique<pellora::testing::GameRunner>(options);
    fakes = std::make_unique<plugins::RecordingPlugins>();
    // The fakes go in before the context is created and the plugins are initialized, so calls made
    // during startup are logged too.
    pellora::PluginUtils::install(fakes->set());
    _context = pellora::Context::create();
    pellora::PluginUtils::initialize();
    if (!_layouts.empty()) {
        const std::string folder = _runner->writableFolder() + "layouts/";
        std::filesystem::create_directories(folder);
        for (const auto& [name, text] : _layouts) {
            // The temporary stream closes at the end of the statement, so each file is complete on
            // disk before the search paths change.
            std::ofstream(folder + name) << text;
        }
        std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
        paths.insert(paths.begin(), folder);
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }

    _events = std::make_unique<pellora::testing::GameEventLog>();
    using namespace pellora::event;
    // Events with an int payload have another type than those without, hence two loops. Tests
    // compare the whole string from takeEvents, so one more event listened to here changes the
    // expected text wherever it fires.
    for (const qv::QVEvent<int>* event :
         {&SHOOT_ITEM_TIME_EVENT, &COMPRESSOR_DOWN_EVENT, &NewLevel}) {
        _events->listen(*event);
    }
    for (const qv::QVEvent<>* event : {&FINISH_SHOOTING_EVENT, &LEVEL_CLEAR_EVENT,
                                       &LEVEL_FAIL_EVENT, &SHOW_LEVEL_FAIL_SPR, &SkipLevel}) {
        _events->listen(*event);
    }
}

// Takes things down from the user to the used: the log, the scene, the context, then the
// autoreleased objects while the runner still exists, and the fakes last. A test that never
// started the services has no runner and nothing to undo.
void LevelGameFixture::TearDown() {
    if (!_runner) {
        return;
    }
    _events.reset();
    engine::Director::getInstance().reset();
    _context = nullptr;
    engine::AutoreleasePool::current().drain();
    _runner.reset();
    fakes.reset();
}

pellora::MainGame* LevelGameFixture::game() const {
    return pellora::MainGame::getInstance();
}

bool LevelGameFixture::readyToShoot() const {
    pellora::MainGame* g = game();
    pellora::EggSprite* current = g->getCurrentEgg();
    return current && current->getParent() == g->getItemContainer() &&
           current->getNumberOfRunningActions() == 0 && g->getThrower()->getItem();
}

Vec2 LevelGameFixture::eggWorld() const {
    pellora::EggSprite* egg = game()->getCurrentEgg();
    return egg->getParent()->convertToWorldSpace(egg->getPosition());
}

Vec2 LevelGameFixture::aimPoint(float theta) const {
    // The angle runs clockwise from the left: 0 gives (-100, 0), 45 degrees points up and left,
    // and 90 degrees gives (0, 100), straight up.
    return eggWorld() + Vec2(-std::cos(theta), std::sin(theta)) * 100.0f;
}

void LevelGameFixture::aim(float theta) {
    // Computed once and reused for the move and the release, so the whole touch stays on one
    // point.
    _lastAim = aimPoint(theta);
    _runner->touchBegan(_lastAim);
    _runner->step();
    _runner->touchMoved(_lastAim);
    _runner->step();
}

void LevelGameFixture::release() {
    _runner->touchEnded(_lastAim);
    _runner->step();
}

void LevelGameFixture::shoot(float theta) {
    aim(theta);
    release();
    // Waits for less than readyToShoot does: the thrower may still be empty. Locked input also
    // ends the wait, because a won or lost level may bring no next egg. The result is dropped, so
    // running out of frames does not fail the test here.
    stepUntil([this] {
        pellora::MainGame* g = game();
        if (g->getMovingEgg()) {
            return false;
        }
        pellora::EggSprite* current = g->getCurrentEgg();
        const bool resting = current && current->getParent() == g->getItemContainer() &&
                             current->getNumberOfRunningActions() == 0;
        return resting || g->getInputLocked();
    });
}

std::string LevelGameFixture::takeEvents() {
    return _events->take();
}

int LevelGameFixture::played(const std::string& file) const {
    return _runner->audio().effectsPlayed(file);
}

void LevelGameFixture::layBoard(const std::vector<std::vector<int>>& eggs) {
    pellora::MainGame* g = game();
    pellora::testing::takeEveryEggOff(*g);
    g->getMatrixManager()->resetLevel();
    const engine::Rect& rect = g->getBoardRect();
    for (const auto& egg : eggs) {
        const int column = egg[0], row = egg[1], kind = egg[2];
        pellora::EggSprite* sprite = pellora::EggSprite::create(kind);
        // Even rows are shifted right by 15, half an egg; rows lie 30 * sqrt(3) / 2 = 25.98 apart.
        // Column 4 is thus at 135 from the left edge in row 0 and at 120 in row 1.
        sprite->setPosition(static_cast<float>(((row + 1) % 2) * 15) + rect.origin.x +
                                static_cast<float>(column * 30),
                            rect.getMaxY() - 15.0f - static_cast<float>(row) * 25.980762f);
        // An egg is entered in three places, the scene, the cell and the matrix manager's index,
        // and they have to agree.
        g->getBoardItems()->addChild(sprite);
        g->setEggAt(column, row, sprite);
        g->getMatrixManager()->addEggIndex(kind);
    }
}

std::vector<std::string> LevelGameFixture::takeServiceCalls(const std::string& prefix) {
    std::vector<std::string> calls = fakes->log->linesStartingWith(prefix);
    // Clears the whole log, so calls that did not match the prefix are lost to a later take as
    // well.
    fakes->log->clear();
    return calls;
}

void LevelGameFixture::layChain(int lowestRow) {
    std::vector<std::vector<int>> chain;
    for (int row = 0; row <= lowestRow; ++row) {
        chain.push_back({4, row, row % 3});
    }
    layBoard(chain);
}

void LevelGameFixture::layClearingBoard() {
    std::vector<std::vector<int>> chain;
    for (int row = 0; row <= 8; ++row) {
        // Row 8 is even, so its egg stands 15 further right than one of column 4 in row 7.
        chain.push_back({4, row, 0});
    }
    layBoard(chain);
}

qv::QVDialog* LevelGameFixture::topDialog() const {
    return qv::QVDialogManager::getInstance()->getCurrentDialog();
}

} // namespace gameplay_test
