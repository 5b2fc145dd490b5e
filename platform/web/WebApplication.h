// The game in a web page: gives the director a view of the canvas, installs the browser's
// services, turns the page's events into input and lifecycle calls, and runs one frame per
// animation frame of the browser (emscripten_set_main_loop_arg, no ASYNCIFY). A hidden page
// runs no frames.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/View.h"
#include "engine/platform/SystemClock.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebInput.h"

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
    // Installs the services, launches the game and starts the frame loop. False when the page
    // has no WebGL or the launch failed (the page says so).
    bool start(WebFileSystem::Storage storage, int canvasWidth, int canvasHeight);

    void pointer(WebInput::Phase phase, int pointer, float x, float y);
    void key(int code, bool pressed);
    void setHidden(bool hidden);
    void resize(int canvasWidth, int canvasHeight);

    const WebRenderer* renderer() const { return _renderer.get(); }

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
    engine::SystemClock _clock;
    int64_t _lastFrame = 0; // microseconds
    bool _started = false;
    bool _hidden = false;
};

} // namespace platform_web
