// The desktop application on SDL2.
#include "platform/sdl/SdlApplication.h"

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFontCache.h"
#include "platform/sdl/SdlFontMetrics.h"
#include "platform/sdl/SdlHostServices.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlWindowHabits.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform_sdl {

namespace {

const char* const kTag = "sdl";
// Blocks from this size up are mapped on their own and given back when freed (glibc).
constexpr int kLargestHeapBlock = 1 << 20; // bytes
// While the frame loop is stopped the application only waits for events, waking this often.
constexpr int kBackgroundWaitMilliseconds = 250;

std::string preferenceFolder(const std::string& name) {
    char* path = SDL_GetPrefPath("Pellora", name.c_str()); // created if needed, ends in '/'
    if (!path) {
        engine::logWarning(kTag, "no per-user folder from SDL (%s); using the default one",
                           SDL_GetError());
        return "";
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

// The attributes go to SDL's GL context settings; the 2D renderer applies them when it
// draws through GL and ignores them otherwise.
void requestContextAttributes(const engine::Application::ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

} // namespace

SdlApplication::SdlApplication(const SdlApplicationOptions& options,
                               engine::Application* application)
    : _options(options), _application(application) {
#ifdef __GLIBC__
    // Atlas pictures of several megabytes are decoded, scaled and freed at start and after a
    // resize. Each such block goes back to the system when freed: by default glibc raises its
    // threshold to the size of the first one freed and keeps the later ones in its heap, about
    // 20 MB that the game at rest would hold for nothing.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
    if (_options.offscreen) {
        // Default priority: SDL_VIDEODRIVER and SDL_AUDIODRIVER in the environment still win.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");       // a click is not also a finger
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); // the back key reaches the game
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::logError(kTag, "SDL's video does not start: %s", SDL_GetError());
        return;
    }
    _videoStarted = true;
    IMG_Init(IMG_INIT_PNG);
    if (_application) {
        requestContextAttributes(_application->glContextAttributes());
    }

    _display = _options.offscreen
                   ? SdlDisplay::openOffscreen(_options.frameWidth, _options.frameHeight)
                   : SdlDisplay::openWindow(_options.windowTitle, _options.frameWidth,
                                            _options.frameHeight, _options.accelerated);
    if (!_display) {
        return;
    }
    if (!_options.resourceRoot.empty()) {
        engine::FileUtils::getInstance().setResourceRoot(_options.resourceRoot);
    }

    _view = engine::View::createWithFrameSize(_options.title, _display->pixelSize());
    _view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                   engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::Director::getInstance().setView(_view);

    _fonts = std::make_unique<SdlFontCache>();
    _fonts->setResolver([](const std::string& name) {
        return engine::FileUtils::getInstance().fullPathForFilename(name);
    });
    _fonts->setDefaultFont(_options.defaultFont);
    _fontMetrics = std::make_unique<SdlFontMetrics>(*_fonts, _view->getScaleY());
    _renderer = std::make_unique<SdlRenderer>(_display->renderer(), *_fonts);
    _renderer->setView(_view);
    _renderer->setTexturesAtShownScale(!_options.offscreen);
    _renderer->setSnapToPixels(!_options.offscreen);
    if (!_options.silent) {
        _audio = std::make_unique<SdlAudioDevice>();
    }
    _host = std::make_unique<SdlHostServices>();
    _files = std::make_unique<engine::LocalFileSystem>(_options.writableFolder.empty()
                                                           ? preferenceFolder(_options.userFolder)
                                                           : _options.writableFolder);
    _input =
        std::make_unique<SdlInput>(*_display, *engine::Director::getInstance().getInputQueue());

    engine::PlatformServices services;
    // Installed explicitly: without a backend the engine's clock stands still.
    services.clock = &_steps.clock();
    services.files = _files.get();
    services.audio = _audio.get(); // null: silent
    services.host = _host.get();
    services.fonts = _fontMetrics.get();
    services.renderer = _renderer.get();
    engine::Platform::install(services);

    if (SDL_Window* window = _display->window()) {
        // The settings store reads the writable folder installed just now.
        _windowHabits = std::make_unique<SdlWindowHabits>(window);
        if (!_options.frameGiven) {
            _windowHabits->restorePlace();
        }
        _windowHabits->notePlace();
        if (_options.fullscreen) {
            _windowHabits->setFullscreen(true);
        }
    }
}

SdlApplication::~SdlApplication() {
    if (_windowHabits) {
        _windowHabits->notePlace(); // the last place, if it is a plain window now
        _windowHabits->savePlace(); // while the settings store still has its folder
    }
    if (_display) {
        engine::Platform::reset();
        engine::Director& director = engine::Director::getInstance();
        if (director.getView() == _view.get()) {
            director.setView(nullptr);
        }
    }
    _input.reset();
    _renderer.reset(); // its textures go before the renderer that made them
    _fontMetrics.reset();
    _fonts.reset();
    _audio.reset();
    _display.reset();
    if (_videoStarted) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void SdlApplication::updateFrameSize() {
    const engine::Size pixels = _display->pixelSize();
    // The design follows the new window as a start at that size would, and the running screen
    // lays itself out again at it, its new texts measured at the new scale.
    if (engine::Director::getInstance().changeFrameSize(pixels, [this](const engine::View& view) {
            _fontMetrics->setPixelsPerPoint(view.getScaleY());
        })) {
        _presentAll = true;
    }
}

void SdlApplication::enterBackground() {
    if (_inBackground) {
        return;
    }
    _inBackground = true;
    _input->cancelTouches();
    if (_onLifecycle) {
        _onLifecycle(true);
    }
    if (_onBackground) {
        _onBackground();
    } else if (_application) {
        _application->enterBackground();
    } else {
        engine::Director::getInstance().stopAnimation();
    }
}

void SdlApplication::enterForeground() {
    if (!_inBackground) {
        return;
    }
    _inBackground = false;
    if (_onLifecycle) {
        _onLifecycle(false);
    }
    if (_onForeground) {
        _onForeground();
    } else if (_application) {
        _application->enterForeground();
    } else {
        engine::Director::getInstance().startAnimation();
    }
}

void SdlApplication::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_MOVED:
        if (_windowHabits) {
            _windowHabits->notePlace();
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (_windowHabits) {
            _windowHabits->notePlace();
        }
        if (_display->fitFrameTarget()) {
            _renderer->invalidate();
        }
        updateFrameSize();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        _presentAll = true; // the window system lost what the window showed
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _input->cancelTouches(); // the button-up may never reach us
        break;
    default:
        break;
    }
}

bool SdlApplication::handleReplayKey(const SDL_Event& event) {
    if (!_onReplayKey || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) ||
        event.key.keysym.sym != SDLK_F12) {
        return false;
    }
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) { // a held key saves once
        _onReplayKey();
    }
    return true;
}

void SdlApplication::handleEvent(const SDL_Event& event) {
    if (!isReady() || handleReplayKey(event)) {
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        engine::Director::getInstance().end();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!_windowHabits || !_windowHabits->handleKey(event.key)) {
            _input->handle(event, *_view);
        }
        break;
    default:
        _input->handle(event, *_view);
        break;
    }
}

void SdlApplication::runDueSteps() {
    runFrame(engine::Director::getInstance().getAnimationInterval(), _steps.stepsDue());
}

void SdlApplication::runFrame(double dt, int steps) {
    if (!isReady()) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    if (steps <= 0) {
        return;
    }
    // The game may have set its design resolution since the last frame.
    _fontMetrics->setPixelsPerPoint(_view->getScaleY());

    const uint64_t framesBefore = _renderer->framesRendered();
    _steps.runSteps(steps, dt);
    if (_renderer->framesRendered() == framesBefore) {
        return; // nothing new was drawn (the frame loop is stopped, no scene yet)
    }
    // Smoothed over about ten frames.
    _averageFrameTime += (dt * steps - _averageFrameTime) * 0.1;
    if (engine::Director::getInstance().isDisplayStats()) {
        drawStats();
    }
    if (!_options.screenshotPath.empty() && !_screenshotTaken &&
        gameTime() + 1e-9 >= _options.screenshotTime) {
        // Read back before presenting: after it the back buffer's content is undefined.
        _screenshotTaken = true;
        _screenshotFailed = !saveScreenshot(_display->renderer(), _options.screenshotPath);
    }
    if (_presentAll) {
        _presentAll = false;
        _display->presentAll();
    } else {
        _display->present(_renderer->changedRegions());
    }
    ++_framesShown;
    if (_onFrameShown) {
        _onFrameShown(_framesShown);
    }
}

void SdlApplication::drawStats() {
    const SdlRenderer::FrameStats& stats = _renderer->lastFrameStats();
    char rate[32];
    char draws[48];
    SDL_snprintf(rate, sizeof rate, "%.1f fps",
                 _averageFrameTime > 0 ? 1.0 / _averageFrameTime : 0.0);
    SDL_snprintf(draws, sizeof draws, "%d calls, %d quads", stats.geometryCalls, stats.quads);
    _renderer->drawOverlay({rate, draws});
}

int SdlApplication::run() {
    if (!isReady()) {
        return 1;
    }
    if (_application && !_launched) {
        _launched = true;
        if (!_application->launchFinished()) {
            return kLaunchFailed;
        }
    }
    engine::Director& director = engine::Director::getInstance();
    while (!director.isEnded()) {
        if (_options.offscreen) {
            runFrame(director.getAnimationInterval());
        } else {
            runDueSteps();
            if (!director.isAnimating()) {
                // Stopped (in the background): sleep until something happens.
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
            } else if (const double wait = _steps.secondsToNextStep(); wait > 0) {
                // SDL_Delay sleeps whole milliseconds: round up, or the step is not due yet
                // when the loop wakes and the frame waits a whole turn more.
                SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
            }
        }
        const bool timeIsUp = _options.runTime >= 0 && gameTime() + 1e-9 >= _options.runTime;
        const bool offscreenDone = _options.offscreen && _options.runTime < 0 && _screenshotTaken;
        if (timeIsUp || offscreenDone) {
            director.end();
        }
    }
    if (_onRunEnd) {
        _onRunEnd();
    }
    director.mainLoop(0.0f); // takes the scenes off the stack with their exit moments
    return _screenshotFailed ? 1 : 0;
}

} // namespace platform_sdl
