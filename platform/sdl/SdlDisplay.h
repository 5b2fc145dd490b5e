// Where frames are shown: a resizable, high-DPI aware window or an offscreen surface (which
// needs no display at all). Either keeps its pixels between frames, so a frame may redraw and
// present only parts of it:
// - SDL's software renderer draws into the offscreen surface, and into the window's own
//   surface where the machine has no GPU;
// - where it has one (SDL makes an accelerated renderer that is not a software rasteriser), a
//   window is drawn into a target texture of its size that keeps its pixels, and each frame
//   that changed something presents that texture whole.
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <SDL_rect.h>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform_sdl {

class SdlDisplay {
public:
    // A window of width × height screen units (pixels on a normal screen; on a high-DPI
    // screen the drawable has more pixels). Null (logged) when SDL's video cannot make one.
    // forceAccelerated: the accelerated renderer and its target texture even when it is a
    // software rasteriser (Mesa's software GL: how this path is tested without a GPU).
    static std::unique_ptr<SdlDisplay> openWindow(const std::string& title, int width, int height,
                                                  bool forceAccelerated = false);
    // A surface of width × height pixels.
    static std::unique_ptr<SdlDisplay> openOffscreen(int width, int height);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Window* window() const { return _window; } // null offscreen
    bool isOffscreen() const { return _window == nullptr; }
    // The texture frames are drawn into on an accelerated renderer (the render target between
    // presents); null for the software renderer.
    SDL_Texture* frameTarget() const { return _frameTarget; }
    // Makes the frame target again when the drawable's size changed; true when it did (what
    // was drawn is gone).
    bool fitFrameTarget();

    // What frames are drawn into, in pixels (the window's drawable size).
    engine::Size pixelSize() const;
    // A point in window coordinates (SDL mouse events) in pixels of the drawable.
    engine::Vec2 windowPointToPixels(float x, float y) const;
    // A point in normalised window coordinates (SDL finger events, 0 … 1) in pixels.
    engine::Vec2 normalisedPointToPixels(float x, float y) const;

    // Shows the regions (pixels) of what was drawn; the rest of the window stays as it is.
    void present(const std::vector<SDL_Rect>& regions);
    // Shows everything (the window was uncovered and lost what it showed).
    void presentAll();

private:
    SdlDisplay() = default;

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr; // offscreen only
    SDL_Renderer* _renderer = nullptr;
    bool _accelerated = false; // drawn into _frameTarget
    SDL_Texture* _frameTarget = nullptr;

    // Shows the frame target whole and makes it the render target again.
    void showFrameTarget();
    void dropFrameTarget();
};

} // namespace platform_sdl
