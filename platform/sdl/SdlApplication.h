// The desktop application on SDL2: opens the window (or the offscreen surface), gives the
// director its view, installs the backend's services, turns SDL events into engine input
// and lifecycle calls, and runs the game in fixed steps of the director's frame interval: game
// time is the steps run (engine/director/StepLoop.h), never the real time between frames, so the
// window plays a game exactly as a replay of its input on the headless runner does.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/StepLoop.h"
#include "engine/director/View.h"
#include "platform/sdl/SdlApplicationOptions.h"

#include <SDL_events.h>
#include <functional>
#include <memory>

namespace engine {
class Application;
class LocalFileSystem;
} // namespace engine

namespace platform_sdl {

class SdlAudioDevice;
class SdlDisplay;
class SdlFontCache;
class SdlFontMetrics;
class SdlHostServices;
class SdlInput;
class SdlRenderer;
class SdlWindowHabits;

class SdlApplication {
public:
    // The design resolution the view gets until the game sets its own: 320 × 480 points,
    // the height fixed.
    static constexpr float kDesignWidth = 320.0f;
    static constexpr float kDesignHeight = 480.0f;

    // run() ends with this when the application's launch reported failure.
    static constexpr int kLaunchFailed = 2;

    // With an application, its surface attributes are asked for before the window is made,
    // its launch runs before the first frame, and minimise and restore go to its hooks.
    explicit SdlApplication(const SdlApplicationOptions& options,
                            engine::Application* application = nullptr);
    ~SdlApplication();
    SdlApplication(const SdlApplication&) = delete;
    SdlApplication& operator=(const SdlApplication&) = delete;

    // False when no window or surface could be made (logged); run() then returns at once.
    bool isReady() const { return _display != nullptr; }

    // Hooks for going to the background (the window is minimised) and coming back, in place
    // of the application's. Without either the director's frame loop is stopped and
    // restarted.
    void setBackgroundHandler(std::function<void()> handler) { _onBackground = std::move(handler); }
    void setForegroundHandler(std::function<void()> handler) { _onForeground = std::move(handler); }

    // Called after each frame that drew something, with the count of such frames so far
    // (1 for the first).
    void setFrameShownHandler(std::function<void(uint64_t framesShown)> handler) {
        _onFrameShown = std::move(handler);
    }
    // Told after the application went to the background (true) or came back (false), after
    // the touches down were cancelled and before the hooks run.
    void setLifecycleObserver(std::function<void(bool inBackground)> observer) {
        _onLifecycle = std::move(observer);
    }
    // Called when F12 is pressed (the key then goes no further): the desktop game saves a
    // replay of the run so far.
    void setReplayKeyHandler(std::function<void()> handler) { _onReplayKey = std::move(handler); }
    // Called once when run() ends, after the last step and before the scenes are taken off the
    // director: the game is as its last step left it.
    void setRunEndHandler(std::function<void()> handler) { _onRunEnd = std::move(handler); }
    // The real clock a window's steps are made due by (the system's unless a test gives its own
    // fake, which must outlive the application).
    void setRealClock(const engine::ClockSource& clock) { _steps.setRealClock(clock); }

    // Runs the application's launch (once), then frames until the director ends (the window
    // is closed, the game quits) or the run time is over, then takes the scenes off the
    // director's stack. 0 on success, 1 when the backend was not ready or a screenshot could
    // not be written, kLaunchFailed when the launch reported failure.
    int run();
    // One display frame: pending SDL events, then `steps` steps of the director of dt seconds
    // each (the input of the events reaches the game at the start of the first; only the last
    // is drawn), the screenshot when it is due, presentation. No step draws nothing new.
    void runFrame(double dt, int steps = 1);
    // One display frame of the window: as many steps of the director's interval as the real
    // clock has made due since the last (engine::StepLoop::stepsDue); while the frame loop is
    // stopped, only the events, and the time that passes is not owed.
    void runDueSteps();
    // Handles one SDL event as runFrame does (input, lifecycle, resize, quit).
    void handleEvent(const SDL_Event& event);

    // Seconds of game time run so far (the steps' dt added up).
    double gameTime() const { return _steps.gameTime(); }
    // Steps of the director run so far: the frame numbers of a record of the run.
    uint64_t stepsRun() const { return _steps.stepsRun(); }
    const engine::StepLoop& stepLoop() const { return _steps; }
    bool isInBackground() const { return _inBackground; }
    bool screenshotTaken() const { return _screenshotTaken; }
    // The screenshot was taken but could not be written.
    bool screenshotFailed() const { return _screenshotFailed; }

    engine::View* view() const { return _view.get(); }
    SdlDisplay& display() const { return *_display; }
    // Full screen and the remembered place of a window; null offscreen.
    SdlWindowHabits* windowHabits() const { return _windowHabits.get(); }
    SdlRenderer& renderer() const { return *_renderer; }
    SdlFontCache& fonts() const { return *_fonts; }
    // Null when the application is silent.
    SdlAudioDevice* audio() const { return _audio.get(); }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    // True when the event was F12 and went to the replay key's handler.
    bool handleReplayKey(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    void updateFrameSize();
    // The frame rate and the draw calls of the frame, over its lower-left corner.
    void drawStats();

    SdlApplicationOptions _options;
    bool _videoStarted = false;
    std::unique_ptr<SdlDisplay> _display;
    std::unique_ptr<SdlFontCache> _fonts;
    std::unique_ptr<SdlFontMetrics> _fontMetrics;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<SdlAudioDevice> _audio;
    std::unique_ptr<SdlHostServices> _host;
    std::unique_ptr<engine::LocalFileSystem> _files;
    // The game's clock and its steps.
    engine::StepLoop _steps;
    std::unique_ptr<SdlInput> _input;
    std::unique_ptr<SdlWindowHabits> _windowHabits; // a window's only
    engine::RefPtr<engine::View> _view;

    engine::Application* _application = nullptr;
    bool _launched = false;
    std::function<void()> _onBackground;
    std::function<void()> _onForeground;
    std::function<void(uint64_t)> _onFrameShown;
    std::function<void(bool)> _onLifecycle;
    std::function<void()> _onReplayKey;
    std::function<void()> _onRunEnd;
    uint64_t _framesShown = 0;
    bool _inBackground = false;
    double _averageFrameTime = 0.0; // game seconds between frames shown
    bool _presentAll = false;       // the next frame shows the whole window
    bool _screenshotTaken = false;
    bool _screenshotFailed = false;
};

} // namespace platform_sdl
