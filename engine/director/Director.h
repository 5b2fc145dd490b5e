// The one director of the process: runs the frame loop, keeps the stack of scenes, owns the
// scheduler, the action manager and the event dispatcher, and holds the view.
//
// One frame, mainLoop(dt):
//   1. queued input (touches, keys) is delivered through the event dispatcher;
//   2. the scheduler runs (updates by priority; the action manager is a system update that
//      runs before every other);
//   3. a scene change asked for since the last frame takes effect: the old scene gets its
//      exit moments, the new one its enter moments;
//   4. the running scene is visited into a draw list, then the overlay above it, and the list
//      goes to Platform::renderer();
//   5. the autorelease pool is drained.
// Scene changes (runWithScene, replaceScene, pushScene, popScene, popToRootScene) are thus
// never immediate: they take effect in step 3 of the next frame, so a scene can ask for its
// own replacement from inside its callbacks.
//
// A stopped frame loop (stopAnimation, used while the app is in the background) runs none
// of the steps above except the drain: input stays queued and time stands still until
// startAnimation. After end(), the next mainLoop takes every scene off the stack (exit
// moments, cleanup) and the director does nothing more until reset().
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/View.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/DrawList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class InputQueue;
class Node;
class Scene;
class Scheduler;

class Director {
public:
    static Director& getInstance();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    // Where backends push touches and keys for the next frame.
    InputQueue* getInputQueue() const { return _inputQueue.get(); }

    // The view is retained. Without a view every size below is zero.
    View* getView() const { return _view.get(); }
    void setView(View* view);

    // --- Scenes ------------------------------------------------------------------------
    // The first scene (also accepted when one runs already: then it is a replaceScene).
    void runWithScene(Scene* scene);
    // Replaces the scene on top of the stack; the old one is cleaned up.
    void replaceScene(Scene* scene);
    // Puts a scene over the running one, which is kept (exited, not cleaned up).
    void pushScene(Scene* scene);
    // Back to the scene below; popping the last scene ends the director.
    void popScene();
    // Back to the bottom scene of the stack.
    void popToRootScene();
    // The scene being drawn (nullptr before the first frame after runWithScene).
    Scene* getRunningScene() const { return _runningScene.get(); }
    size_t getSceneStackSize() const { return _sceneStack.size(); }
    // A scene change has been asked for and takes effect in the next frame.
    bool isSceneChangePending() const { return _nextScene != nullptr; }
    // Called at every scene change of step 3 between the two halves: the leaving scene has had
    // its exit moments (and cleanup), the coming one has not entered yet (either may be null).
    // Checkers measure what a screen left behind here. One observer; reset() drops it.
    using SceneChangeObserver = std::function<void(Scene* leaving, Scene* coming)>;
    void setSceneChangeObserver(SceneChangeObserver observer) {
        _sceneChangeObserver = std::move(observer);
    }
    bool isSceneOnStack(const Scene* scene) const;

    // The overlay: a node drawn above the running scene and kept across scene changes, for
    // what the host puts over the game (the desktop's simulated ads and service dialogs). It
    // is running from its first use on, and its node-bound listeners are served before every
    // other listener. Its origin is the design origin; made on first use.
    Node* getOverlay();

    // Ends the application: see the header comment. isEnded() is true from the call on, so
    // a backend's loop stops.
    void end();
    bool isEnded() const { return _endRequested; }

    // --- Frame loop --------------------------------------------------------------------
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    // Seconds per frame; the backend paces its loop with it (1/60 by default).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    // A backend may show a frame-rate overlay while this is on (off by default).
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    // One frame of dt seconds (see the header comment).
    void mainLoop(float dt);
    // A frame of dt seconds that draws nothing (steps 1, 2, 3 and 5): a backend that runs
    // several fixed steps for one display frame draws only the last of them.
    void stepWithoutDrawing(float dt);
    // Frames run since the start or the last reset.
    uint64_t getTotalFrames() const { return _totalFrames; }
    // The draw list of the last frame drawn.
    const DrawList& getLastDrawList() const { return _drawList; }

    // --- Sizes (design points) ---------------------------------------------------------
    // The frame has changed under the running game (a window resized, a page turned): the
    // view takes the new frame and the design size it gives (as a start at that size would),
    // the scenes on the stack take the new design size, and View::kFrameChangedEvent is
    // dispatched so that the running screens lay themselves out again. Both backends call this;
    // false (nothing done) without a view, for an empty frame or for the frame there is.
    // viewChanged, when given, runs between the view's change and the screens' hearing of it
    // (a backend measures text at the view's new scale from then on).
    bool changeFrameSize(const Size& framePixels,
                         const std::function<void(const View&)>& viewChanged = nullptr);
    // The design size of the view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels of the art per design point (1, 2 or 4 for the small, medium and large art).
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // Back to the state of a fresh process: scenes dropped (with their exit moments and
    // cleanup), scheduler, actions and listeners cleared, queued input dropped, view
    // released, frame counter at 0, animation running, interval 1/60, content scale 1.
    void reset();

private:
    Director();
    ~Director(); // never called: the director lives until the process ends
    void setNextScene();
    // One frame (the header comment), its drawing only when asked for.
    void runFrame(float dt, bool draw);
    void purgeScenes();
    void purgeOverlay();
    void registerActionManagerUpdate();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<InputQueue> _inputQueue;
    RefPtr<View> _view;

    std::vector<RefPtr<Scene>> _sceneStack;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    RefPtr<Node> _overlay;
    // Whether the scene being replaced gets cleanup (replace and pop) or is kept (push).
    bool _cleanupLeavingScene = false;

    bool _endRequested = false;
    bool _purged = false;
    bool _animating = true;
    bool _displayStats = false;
    double _animationInterval = 1.0 / 60.0;
    float _contentScaleFactor = 1.0f;
    uint64_t _totalFrames = 0;
    DrawList _drawList;
    SceneChangeObserver _sceneChangeObserver;
};

} // namespace engine
