#include "bot/SimulationScope.h"

#include "Classes/gameplay/MainGame.h"
#include "Classes/services/Audio.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace pellora::bot {

namespace {

// The current game scene is MainGame's own static; a scene class may set it. This one is
// never made: it only lends its access.
class CurrentScene : public MainGame {
public:
    static void set(MainGame* scene) { _instance = scene; }
    CurrentScene() = delete;
};

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance().getEventDispatcher();
}

} // namespace

SimulationScope::SimulationScope()
    : _liveScene(MainGame::getInstance()), _random(engine::Random::engine()),
      _eventsEnabled(dispatcher()->isEnabled()), _audioMuted(Audio::getInstance()->isMuted()) {
    dispatcher()->setEnabled(false);
    Audio::getInstance()->setMuted(true);
}

SimulationScope::~SimulationScope() {
    CurrentScene::set(_liveScene);
    engine::Random::engine() = _random;
    dispatcher()->setEnabled(_eventsEnabled);
    Audio::getInstance()->setMuted(_audioMuted);
}

} // namespace pellora::bot
