// The game in a web page: gives the director a view of the canvas, installs the browser's
// services, turns the page's events into input and lifecycle calls, and runs the game in fixed
// steps of the director's interval as the desktop window does (engine/director/StepLoop.h): each
// animation frame of the browser (emscripten_set_main_loop_arg, no ASYNCIFY) runs the steps
// real time has made due and draws once; one with no step due draws nothing. A hidden page runs
// no frames, and the time it was hidden is not owed.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/StepLoop.h"
#include "engine/director/View.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebInput.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Application;
} // namespace engine

namespace platform_web {

class WebAudioDevice;
class WebFontMetrics;
class WebHostServices;
class WebRenderer;

struct WebApplicationOptions {
    std::string resourceRoot = "/res";
    std::string writableFolder = "/save/"; // kept in IndexedDB by the page
};

class WebApplication {
public:
    // The design resolution the view gets until the game sets its own (as on the desktop).
    static constexpr float kDesignWidth = 320.0f;
    static constexpr float kDesignHeight = 480.0f;

    WebApplication(engine::Application& application, const WebApplicationOptions& options);
    ~WebApplication();
    WebApplication(const WebApplication&) = delete;
    WebApplication& operator=(const WebApplication&) = delete;

    // The one application of the page, for the page's events (null before and after).
    static WebApplication* current();

    // Asks the page to open storage and load the fonts; start() follows when it is done.
    void prepare();
    // Called once in start() with the view and the writable folder ready, just before the
    // game's launch (the page's record of the run starts there).
    void setLaunchObserver(std::function<void()> observer) { _onLaunch = std::move(observer); }
    // Told after the page was hidden (true) or shown again (false), after the touches down were
    // cancelled and before the game's hooks run.
    void setLifecycleObserver(std::function<void(bool inBackground)> observer) {
        _onLifecycle = std::move(observer);
    }
    // Installs the services, launches the game and starts the frame loop. False when the page
    // has no WebGL or the launch failed (the page says so).
    bool start(WebFileSystem::Storage storage, int canvasWidth, int canvasHeight);

    void pointer(WebInput::Phase phase, int pointer, float x, float y);
    void key(int code, bool pressed);
    void setHidden(bool hidden);
    void resize(int canvasWidth, int canvasHeight);

    const WebRenderer* renderer() const { return _renderer.get(); }
    // Null before start().
    engine::View* view() const { return _view.get(); }
    // The game's steps: the frame numbers of a record of the run.
    const engine::StepLoop& stepLoop() const { return _steps; }

private:
    static void frame(void* self);
    void runFrame();

    engine::Application& _application;
    WebApplicationOptions _options;
    engine::RefPtr<engine::View> _view;
    std::unique_ptr<WebRenderer> _renderer;
    std::unique_ptr<WebFontMetrics> _fontMetrics;
    std::unique_ptr<WebAudioDevice> _audio;
    std::unique_ptr<WebHostServices> _host;
    std::unique_ptr<WebFileSystem> _files;
    std::unique_ptr<WebInput> _input;
    engine::StepLoop _steps;
    std::function<void()> _onLaunch;
    std::function<void(bool)> _onLifecycle;
    bool _started = false;
    bool _hidden = false;
};

} // namespace platform_web
