/*
 * Plays as a scene of its own that holds the outgoing and incoming scenes and passes enter, exit
 * and cleanup moments on to them from its own. A scheduled step adds up time until the duration
 * has passed, then finish asks the director to replace the transition with the incoming scene. The
 * director makes that change later, so onExit and cleanup complete the hand-over.
 */
#include "engine/director/TransitionScene.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

#include <algorithm>

namespace engine {
namespace {

const char* const kStepKey = "TransitionScene.step";

} // namespace

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
    return autoreleased(new TransitionScene(), [&](TransitionScene& transition) {
        return transition.initWithDuration(duration, inScene);
    });
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene) {
        logError("director", "TransitionScene: no incoming scene");
        return false;
    }
    Scene::init();
    _inScene = inScene;
    Scene* running = Director::getInstance().getRunningScene();
    // A transition to the scene already running has no outgoing side; otherwise one scene would
    // get the moments of both roles.
    if (running != inScene) {
        _outScene = running;
    }
    // A negative duration becomes 0, for which getProgress returns 1 without dividing and the
    // first step finishes.
    _duration = std::max(duration, 0.0f);
    return true;
}

float TransitionScene::getProgress() const {
    return _duration > 0.0f ? std::min(_elapsed / _duration, 1.0f) : 1.0f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    _elapsed = 0.0f;
    _finished = false;
    if (_outScene) {
        _outScene->onExitTransitionDidStart();
    }
    _inScene->onEnter();
    schedule([this](float dt) { step(dt); }, 0.0f, kStepKey);
}

void TransitionScene::step(float dt) {
    _elapsed += dt;
    if (_elapsed >= _duration) {
        finish();
    }
}

void TransitionScene::finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    unschedule(kStepKey);
    Director::getInstance().replaceScene(_inScene.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (_outScene && _outScene->isRunning()) {
        _outScene->onExit();
    }
    // After a finished run the incoming scene stays running and lacks just its last enter moment.
    if (_finished) {
        _inScene->onEnterTransitionDidFinish();
    } else if (_inScene->isRunning()) {
        // Replaced before it finished: the incoming scene never became the running one.
        _inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // The outgoing scene is done with unless it stays on the stack (a pushed transition).
    if (_outScene && _outScene != Director::getInstance().getRunningScene() &&
        !Director::getInstance().isSceneOnStack(_outScene.get())) {
        _outScene->cleanup();
    }
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToWorld,
                            const DisplayTint& inherited) {
    if (!isVisible()) {
        return;
    }
    drawScenes(list, parentToWorld, inherited);
    Scene::visit(list, parentToWorld, inherited);
}

void TransitionScene::drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                                 const DisplayTint& inherited) {
    // From progress 1 on the incoming scene is shown, even while the transition is still the
    // running scene.
    Scene* shown = (_outScene && getProgress() < 1.0f) ? _outScene.get() : _inScene.get();
    shown->visit(list, parentToWorld, inherited);
}

} // namespace engine
