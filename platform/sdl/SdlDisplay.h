// Where frames are shown: a resizable, high-DPI aware window or an offscreen surface (which
// needs no display at all), drawn into by SDL's software renderer. Either keeps its pixels
// between frames, so a frame may redraw and present only parts of it.
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <SDL_rect.h>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform_sdl {

class SdlDisplay {
public:
    // A window of width × height screen units (pixels on a normal screen; on a high-DPI
    // screen the drawable has more pixels). Null (logged) when SDL's video cannot make one.
    static std::unique_ptr<SdlDisplay> openWindow(const std::string& title, int width, int height);
    // A surface of width × height pixels.
    static std::unique_ptr<SdlDisplay> openOffscreen(int width, int height);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Window* window() const { return _window; } // null offscreen
    bool isOffscreen() const { return _window == nullptr; }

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
};

} // namespace platform_sdl
