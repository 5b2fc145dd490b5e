#include "tests/gameplay/LevelGameFixture.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/GameEvents.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialogManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gameplay_test {

using engine::Vec2;

void LevelGameFixture::startLevel(int level, engine::Size framePixels, uint32_t seed) {
    startServices(framePixels, seed);
    pellora::data::CurrentLevel.set(level);
    engine::Scene* scene = pellora::MainGame::Level::scene();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance().runWithScene(scene);
    _runner->step();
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
    pellora::PluginUtils::install(fakes->set());
    _context = pellora::Context::create();
    pellora::PluginUtils::initialize();
    if (!_layouts.empty()) {
        const std::string folder = _runner->writableFolder() + "layouts/";
        std::filesystem::create_directories(folder);
        for (const auto& [name, text] : _layouts) {
            std::ofstream(folder + name) << text;
        }
        std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
        paths.insert(paths.begin(), folder);
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }

    using namespace pellora::event;
    auto record = [this](const qv::detail::QVEventBase& event) {
        return [this, name = event.getKey()] { _events.push_back(name); };
    };
    auto recordInt = [this](const qv::detail::QVEventBase& event) {
        return [this, name = event.getKey()](int value) {
            _events.push_back(name + "=" + std::to_string(value));
        };
    };
    _listeners = {
        SHOOT_ITEM_TIME_EVENT.addListener(recordInt(SHOOT_ITEM_TIME_EVENT)),
        COMPRESSOR_DOWN_EVENT.addListener(recordInt(COMPRESSOR_DOWN_EVENT)),
        FINISH_SHOOTING_EVENT.addListener(record(FINISH_SHOOTING_EVENT)),
        LEVEL_CLEAR_EVENT.addListener(record(LEVEL_CLEAR_EVENT)),
        LEVEL_FAIL_EVENT.addListener(record(LEVEL_FAIL_EVENT)),
        SHOW_LEVEL_FAIL_SPR.addListener(record(SHOW_LEVEL_FAIL_SPR)),
        NewLevel.addListener(recordInt(NewLevel)),
        SkipLevel.addListener(record(SkipLevel)),
    };
}

void LevelGameFixture::TearDown() {
    if (!_runner) {
        return;
    }
    for (engine::EventListenerCustom* listener : _listeners) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
    }
    _listeners.clear();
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
    return eggWorld() + Vec2(-std::cos(theta), std::sin(theta)) * 100.0f;
}

void LevelGameFixture::aim(float theta) {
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
    std::ostringstream text;
    for (size_t i = 0; i < _events.size(); ++i) {
        text << (i ? " " : "") << _events[i];
    }
    _events.clear();
    return text.str();
}

int LevelGameFixture::played(const std::string& file) const {
    int count = 0;
    for (const auto& record :
         _runner->audio().recordsOf(platform_headless::AudioRecorder::Call::PlayEffect)) {
        if (record.path.size() >= file.size() &&
            record.path.compare(record.path.size() - file.size(), file.size(), file) == 0) {
            ++count;
        }
    }
    return count;
}

void LevelGameFixture::layBoard(const std::vector<std::vector<int>>& eggs) {
    pellora::MainGame* g = game();
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 14; ++row) {
            if (pellora::EggSprite* egg = g->getEggAt(column, row)) {
                egg->removeFromParent();
                g->setEggAt(column, row, nullptr);
            }
        }
    }
    g->getMatrixManager()->resetLevel();
    const engine::Rect& rect = g->getBoardRect();
    for (const auto& egg : eggs) {
        const int column = egg[0], row = egg[1], kind = egg[2];
        pellora::EggSprite* sprite = pellora::EggSprite::create(kind);
        sprite->setPosition(static_cast<float>(((row + 1) % 2) * 15) + rect.origin.x +
                                static_cast<float>(column * 30),
                            rect.getMaxY() - 15.0f - static_cast<float>(row) * 25.980762f);
        g->getBoardItems()->addChild(sprite);
        g->setEggAt(column, row, sprite);
        g->getMatrixManager()->addEggIndex(kind);
    }
}

std::vector<std::string> LevelGameFixture::takeServiceCalls(const std::string& prefix) {
    std::vector<std::string> calls = fakes->log->linesStartingWith(prefix);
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

qv::QVDialog* LevelGameFixture::topDialog() const {
    return qv::QVDialogManager::getInstance()->getCurrentDialog();
}

} // namespace gameplay_test
