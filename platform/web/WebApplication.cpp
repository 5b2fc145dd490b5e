// platform_web::WebApplication: the frame loop and the page's events.
#include "platform/web/WebApplication.h"

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebFontMetrics.h"
#include "platform/web/WebHostServices.h"
#include "platform/web/WebRenderer.h"

#include <emscripten.h>

namespace platform_web {

namespace {

const char* const kTag = "web";
WebApplication* g_current = nullptr;

} // namespace

WebApplication::WebApplication(engine::Application& application,
                               const WebApplicationOptions& options)
    : _application(application), _options(options) {
    g_current = this;
    // The game reads its configuration before the page has started it.
    engine::FileUtils::getInstance().setResourceRoot(_options.resourceRoot);
}

WebApplication::~WebApplication() {
    if (_started) {
        emscripten_cancel_main_loop();
        engine::Platform::reset();
        engine::Director::getInstance().setView(nullptr);
    }
    g_current = nullptr;
}

WebApplication* WebApplication::current() {
    return g_current;
}

void WebApplication::prepare() {
    pelloraWebPrepare();
}

bool WebApplication::start(WebFileSystem::Storage storage, int canvasWidth, int canvasHeight) {
    if (_started) {
        return true;
    }
    if (pelloraWebGlOpen() == 0) {
        engine::logError(kTag, "this browser has no WebGL");
        return false;
    }
    _view = engine::View::createWithFrameSize(
        "Pellora", engine::Size(static_cast<float>(canvasWidth), static_cast<float>(canvasHeight)));
    _view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                   engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::Director& director = engine::Director::getInstance();
    director.setView(_view);

    _renderer = std::make_unique<WebRenderer>();
    _renderer->setView(_view);
    _fontMetrics = std::make_unique<WebFontMetrics>();
    _fontMetrics->setPixelsPerPoint(_view->getScaleY());
    _audio = std::make_unique<WebAudioDevice>();
    _host = std::make_unique<WebHostServices>();
    _files = std::make_unique<WebFileSystem>(_options.writableFolder, storage);
    _input = std::make_unique<WebInput>(*director.getInputQueue());

    engine::PlatformServices services;
    services.clock = &_steps.clock();
    services.files = _files.get();
    services.audio = _audio.get();
    services.host = _host.get();
    services.fonts = _fontMetrics.get();
    services.renderer = _renderer.get();
    engine::Platform::install(services);
    _started = true;

    if (_onLaunch) {
        _onLaunch();
    }
    if (!_application.launchFinished()) {
        engine::logError(kTag, "the game could not build its first screen");
        return false;
    }
    // 0 frames per second: one frame per requestAnimationFrame; no infinite loop simulated, so
    // start() returns to the page.
    emscripten_set_main_loop_arg(&WebApplication::frame, this, 0, 0);
    return true;
}

void WebApplication::frame(void* self) {
    static_cast<WebApplication*>(self)->runFrame();
}

void WebApplication::runFrame() {
    _input->pollPads(); // the browser's pads are read, not told, once an animation frame
    engine::Director& director = engine::Director::getInstance();
    if (const int steps = _steps.stepsDue(); steps > 0) {
        // The game may have set its design resolution since the last frame.
        _fontMetrics->setPixelsPerPoint(_view->getScaleY());
        _steps.runSteps(steps, director.getAnimationInterval());
    }
    if (director.isEnded()) {
        // The player quit: the page shows that the game is over.
        emscripten_cancel_main_loop();
        pelloraWebNotice("The game has ended. Reload the page to play again.");
    }
}

void WebApplication::pointer(WebInput::Phase phase, int pointer, float x, float y) {
    if (_started && !_hidden) {
        _input->pointer(phase, pointer, x, y, *_view);
    }
}

void WebApplication::key(int code, bool pressed) {
    if (_started && !_hidden) {
        _input->key(code, pressed);
    }
}

void WebApplication::setHidden(bool hidden) {
    if (!_started || hidden == _hidden) {
        return;
    }
    _hidden = hidden;
    if (hidden) {
        _input->cancelTouches();
    }
    if (_onLifecycle) {
        _onLifecycle(hidden);
    }
    if (hidden) {
        _application.enterBackground();
        emscripten_pause_main_loop();
    } else {
        _steps.restart(); // no frames ran while hidden: that time is not owed
        emscripten_resume_main_loop();
        _application.enterForeground();
    }
}

void WebApplication::resize(int canvasWidth, int canvasHeight) {
    if (!_started || canvasWidth <= 0 || canvasHeight <= 0) {
        return;
    }
    // The same path as the desktop window's: the design follows the page and the running
    // screen lays itself out again, its new texts measured at the new scale.
    engine::Director::getInstance().changeFrameSize(
        engine::Size(static_cast<float>(canvasWidth), static_cast<float>(canvasHeight)),
        [this](const engine::View& view) { _fontMetrics->setPixelsPerPoint(view.getScaleY()); });
}

} // namespace platform_web

// The page's events (pellora-web.js calls these).
extern "C" {

EMSCRIPTEN_KEEPALIVE void pelloraWebStart(int storage, int width, int height) {
    if (platform_web::WebApplication* app = platform_web::WebApplication::current()) {
        if (!app->start(static_cast<platform_web::WebFileSystem::Storage>(storage), width,
                        height)) {
            pelloraWebNotice("The game could not start in this browser.");
        }
    }
}

EMSCRIPTEN_KEEPALIVE void pelloraWebPointer(int phase, int pointer, float x, float y) {
    if (platform_web::WebApplication* app = platform_web::WebApplication::current()) {
        app->pointer(static_cast<platform_web::WebInput::Phase>(phase), pointer, x, y);
    }
}

EMSCRIPTEN_KEEPALIVE void pelloraWebKey(int code, int pressed) {
    if (platform_web::WebApplication* app = platform_web::WebApplication::current()) {
        app->key(code, pressed != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void pelloraWebHidden(int hidden) {
    if (platform_web::WebApplication* app = platform_web::WebApplication::current()) {
        app->setHidden(hidden != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void pelloraWebResize(int width, int height) {
    if (platform_web::WebApplication* app = platform_web::WebApplication::current()) {
        app->resize(width, height);
    }
}

// For the page tests: the class of the running screen ("none" before the first), and the centre
// of a visible node with that name (on the screen or its overlay) in canvas pixels, y down;
// false when there is none.
EMSCRIPTEN_KEEPALIVE const char* pelloraWebScreen() {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    return running && !running->getChildren().empty()
               ? running->getChildren().front()->getClassName()
               : "none";
}

EMSCRIPTEN_KEEPALIVE int pelloraWebNodeCentre(const char* name, float* xy) {
    engine::Director& director = engine::Director::getInstance();
    engine::Node* node = engine::findVisibleNamed(director.getRunningScene(), name);
    if (!node) {
        node = engine::findVisibleNamed(director.getOverlay(), name);
    }
    const engine::View* view = director.getView();
    if (!node || !view) {
        return 0;
    }
    const engine::Size size = node->getContentSize();
    const engine::Vec2 world =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const engine::Vec2 pixels = view->getPixelMapping().toPixels(world);
    xy[0] = pixels.x;
    xy[1] = pixels.y;
    return 1;
}
}
