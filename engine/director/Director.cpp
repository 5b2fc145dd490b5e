/*
 * Runs the frame loop and the stack of scenes behind it. Calls that change scenes edit the stack
 * at once but only note the scene to show next; the frame makes the switch after input and the
 * scheduler have run, and then draws. Ending works the same way: a flag is set and the next frame
 * takes the scenes down. Scenes and the overlay are held by counted references, while the view is
 * a plain pointer. A reset clears all of this so that another run can start in the same process.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/TransitionScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputQueue.h"
#include "engine/events/Touch.h" // completes the touches InputQueue holds
#include "engine/platform/Platform.h"
#include "engine/platform/RenderSink.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

Director& Director::getInstance() {
    // Made once and never destroyed, so nodes released during process exit still find it.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()), _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _inputQueue(std::make_unique<InputQueue>()) {
    registerActionManagerUpdate();
    // The dispatcher gets functions instead of pointers, so whenever it asks, it sees the scene
    // and overlay of that moment.
    _eventDispatcher->setRunningSceneSource([this]() -> Node* { return _runningScene.get(); });
    _eventDispatcher->setOverlaySource([this]() -> Node* { return _overlay.get(); });
}

Director::~Director() = default;

void Director::registerActionManagerUpdate() {
    // The scheduler's entry is the only thing here that advances actions, and it must be made
    // again whenever the scheduler has been emptied, as reset() does.
    ActionManager* actions = _actionManager.get();
    _scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                               [actions](float dt) { actions->update(dt); });
}

void Director::setView(View* view) {
    // The view is not owned: it has to stay alive until another one is set or reset() drops it.
    _view = view;
}

// --- Scenes ------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("director", "runWithScene: no scene given");
        return;
    }
    if (!_sceneStack.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("director", "replaceScene: no scene given");
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    // This drops the stack's reference to the old top. If that scene is running, _runningScene
    // keeps it alive until the switch.
    _sceneStack.back() = scene;
    _cleanupLeavingScene = true;
    _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logError("director", "pushScene: no scene given");
        return;
    }
    _sceneStack.emplace_back(scene);
    // The scene underneath stays on the stack to be shown again, so it leaves without cleanup().
    _cleanupLeavingScene = false;
    _nextScene = scene;
}

void Director::popScene() {
    if (_sceneStack.empty()) {
        return;
    }
    _sceneStack.pop_back();
    // Popping the last scene ends the run. The scene itself is still held as the running one and
    // is taken down in the next frame.
    if (_sceneStack.empty()) {
        end();
        return;
    }
    _cleanupLeavingScene = true;
    _nextScene = _sceneStack.back();
}

void Director::popToRootScene() {
    if (_sceneStack.size() <= 1) {
        return;
    }
    // The scenes between the root and the top never run again.
    for (size_t i = _sceneStack.size() - 1; i-- > 1;) {
        // With four scenes the loop visits index 2, then 1. The root stays, and a running top
        // scene is taken out by setNextScene().
        Scene* scene = _sceneStack[i].get();
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
    }
    _sceneStack.resize(1);
    _cleanupLeavingScene = true;
    _nextScene = _sceneStack.back();
}

Node* Director::getOverlay() {
    // The overlay is on no scene stack, so it is entered by hand here, once, and scene changes do
    // not touch it.
    if (!_overlay) {
        _overlay = Node::create();
        _overlay->onEnter();
        _overlay->onEnterTransitionDidFinish();
    }
    return _overlay.get();
}

void Director::purgeOverlay() {
    // The member is empty before the callbacks run, and the local reference keeps the node alive
    // until they are done.
    RefPtr<Node> overlay = std::move(_overlay);
    if (overlay) {
        overlay->onExitTransitionDidStart();
        overlay->onExit();
        overlay->cleanup();
        overlay->removeAllChildrenWithCleanup(true);
    }
}

bool Director::isSceneOnStack(const Scene* scene) const {
    // Only the stack is searched, so a scene just popped is no longer found although it runs until
    // the switch.
    return std::any_of(_sceneStack.begin(), _sceneStack.end(),
                       [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::setNextScene() {
    // These references keep both scenes alive through the callbacks. Moving _nextScene out empties
    // it first, so a scene requested by a callback waits for the next frame.
    RefPtr<Scene> leaving = _runningScene;
    RefPtr<Scene> coming = std::move(_nextScene);
    // A push followed by a pop within one frame ends here: the scene stays and is neither exited
    // nor entered.
    if (leaving == coming) {
        return;
    }
    auto* leavingTransition = dynamic_cast<TransitionScene*>(leaving.get());
    const bool comingIsTransition = dynamic_cast<TransitionScene*>(coming.get()) != nullptr;
    // A transition takes the leaving scene out itself when it has finished.
    if (leaving && !comingIsTransition) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        if (_cleanupLeavingScene) {
            leaving->cleanup();
        }
    }
    _runningScene = coming;
    // The observer is called when _runningScene is already the new scene but before that scene's
    // onEnter().
    if (_sceneChangeObserver) {
        _sceneChangeObserver(leaving.get(), coming.get());
    }
    // The incoming scene of a transition has entered already.
    const bool enteredByTransition =
        leavingTransition && leavingTransition->getInScene() == coming.get();
    if (coming && !enteredByTransition) {
        coming->onEnter();
        coming->onEnterTransitionDidFinish();
    }
}

void Director::end() {
    // Only a flag, so a scene can call this from its own update without being destroyed under it.
    _endRequested = true;
}

void Director::purgeScenes() {
    _nextScene = nullptr;
    RefPtr<Scene> running = std::move(_runningScene);
    if (running) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    std::vector<RefPtr<Scene>> stack = std::move(_sceneStack);
    // A moved-from vector has no specified contents, so it is emptied explicitly.
    _sceneStack.clear();
    for (const RefPtr<Scene>& scene : stack) {
        // The running scene is usually on the stack too and has had its cleanup above.
        if (scene != running) {
            scene->cleanup();
        }
    }
}

// --- Frame loop --------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0.0) {
        logError("director", "setAnimationInterval: %f is not a positive number of seconds",
                 seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::mainLoop(float dt) {
    runFrame(dt, true);
}

void Director::stepWithoutDrawing(float dt) {
    runFrame(dt, false);
}

void Director::runFrame(float dt, bool draw) {
    // Tested before _animating, so a stopped director still takes its scenes down. That happens
    // once; later frames only drain the pool.
    if (_endRequested) {
        if (!_purged) {
            purgeScenes();
            purgeOverlay();
            _purged = true;
        }
        AutoreleasePool::current().drain();
        return;
    }
    // While stopped, input stays queued, a requested scene waits and the frame is not counted.
    if (!_animating) {
        AutoreleasePool::current().drain();
        return;
    }
    // The order matters: updates see this frame's input, and a scene requested by either is
    // switched in and drawn in the same frame.
    _inputQueue->deliverTo(*_eventDispatcher);
    _scheduler->update(dt);
    if (_nextScene) {
        setNextScene();
    }
    if (draw) {
        _drawList.clear();
        if (_runningScene) {
            _runningScene->visit(_drawList, AffineTransform::identity(), DisplayTint());
        }
        // Visited after the scene, so its entries follow the scene's in the draw list.
        if (_overlay) {
            _overlay->visit(_drawList, AffineTransform::identity(), DisplayTint());
        }
        if (RenderSink* renderer = Platform::renderer()) {
            renderer->render(_drawList);
        }
    }
    ++_totalFrames;
    // Draining comes last, so objects autoreleased during the frame live until it has been drawn.
    AutoreleasePool::current().drain();
}

// --- Sizes -------------------------------------------------------------------------------

bool Director::changeFrameSize(const Size& framePixels,
                               const std::function<void(const View&)>& viewChanged) {
    if (!_view || framePixels.width <= 0 || framePixels.height <= 0 ||
        framePixels == _view->getFrameSize()) {
        return false;
    }
    _view->setFrameSize(framePixels);
    // Read after the new frame size is set, so the scenes get the design size that goes with it.
    const Size design = getWinSize();
    for (const RefPtr<Scene>& scene : _sceneStack) {
        scene->setContentSize(design);
    }
    if (_nextScene) {
        _nextScene->setContentSize(design);
    }
    // The callback runs before the event, so listeners find whatever it changed in the view.
    if (viewChanged) {
        viewChanged(*_view);
    }
    _eventDispatcher->dispatchCustomEvent(View::kFrameChangedEvent);
    return true;
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2();
}

void Director::setContentScaleFactor(float scale) {
    if (scale <= 0.0f) {
        logError("director", "setContentScaleFactor: %f is not a positive scale", scale);
        return;
    }
    _contentScaleFactor = scale;
}

void Director::reset() {
    // A checker does not see the scenes go: a reset ends the run, it is no scene change.
    _sceneChangeObserver = nullptr;
    // Scenes go first, while listeners, actions and the view are still there for their exit
    // callbacks.
    purgeScenes();
    purgeOverlay();
    _inputQueue->clear();
    _inputQueue->setPushObserver(nullptr);
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    // unscheduleAll() removed this entry as well; without it no action would advance in the next
    // run.
    registerActionManagerUpdate();
    // Pooled objects are released before the view is dropped, so destructors that ask for sizes
    // still get real ones.
    AutoreleasePool::current().drain();
    _view = nullptr;
    _cleanupLeavingScene = false;
    _endRequested = false;
    _purged = false;
    _animating = true;
    _displayStats = false;
    _animationInterval = 1.0 / 60.0;
    _contentScaleFactor = 1.0f;
    _totalFrames = 0;
    _drawList.clear();
}

} // namespace engine
