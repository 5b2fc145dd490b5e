// The desktop's service simulations installed behind the game's facades on the game runner,
// over a stand-in game screen that counts its frames, touches and keys, so a test sees whether
// the game runs beneath and what input reaches it.
#pragma once

#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "plugins/local/LocalPlugins.h"
#include "testing/GameRunner.h"

#include <map>
#include <string>

namespace pellora_test {

// Counts what reaches it: frames (its scheduled update), touches and key releases.
struct StandInGame {
    int frames = 0;
    int touches = 0;
    int keys = 0;
    engine::Node* node = nullptr; // a child of the scene

    engine::Scene* makeScene() {
        engine::Scene* scene = engine::Scene::create();
        node = engine::Node::create();
        node->setName("game");
        scene->addChild(node);
        node->schedule([this](float) { ++frames; }, 0.0f, "count");
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        auto* key = engine::EventListenerKeyboard::create();
        key->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) { ++keys; };
        auto* dispatcher = engine::Director::getInstance().getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touch, node);
        dispatcher->addEventListenerWithSceneGraphPriority(key, node);
        return scene;
    }
};

// One run of the game with the simulations; one exists at a time.
class LocalSession {
public:
    static platform_headless::HeadlessOptions options() {
        platform_headless::HeadlessOptions made;
        made.resourceRoot = PELLORA_RESOURCE_ROOT;
        return made;
    }

    LocalSession() : runner(options()) {}

    // Installs the simulations with the given switches over the committed configuration (the
    // ad simulations turned on unless asked otherwise), starts the services and the stand-in
    // game.
    void start(const std::map<std::string, plugins::SimulationSwitch>& switches = {},
               bool adSimulations = true) {
        plugins::ServiceConfig config = pellora::GameConfig::shared().serviceConfig(1);
        config.adSimulations = adSimulations;
        for (const auto& [key, value] : switches) {
            config.simulations[key] = value;
        }
        pellora::PluginUtils::install(plugins::makeLocalPlugins(config));
        pellora::PluginUtils::initialize();
        engine::Director::getInstance().runWithScene(game.makeScene());
        runner.step();
    }

    engine::Node* overlay() { return engine::Director::getInstance().getOverlay(); }
    engine::Node* onOverlay(const std::string& name) {
        return platform_headless::HeadlessRunner::findNode(*overlay(), name);
    }
    void back() {
        runner.keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
        runner.step();
    }

    pellora::testing::GameRunner runner;
    StandInGame game;
};

} // namespace pellora_test
