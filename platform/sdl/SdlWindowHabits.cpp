/*
 * Switches a window between plain and full screen from key events, and carries its rectangle from
 * one run to the next through the settings store. The rectangle lives in _place, which
 * restorePlace fills from the store and notePlace refreshes from the window; savePlace writes it
 * back. Restoring belongs before the first save, which overwrites the stored values.
 */
#include "platform/sdl/SdlWindowHabits.h"

#include "engine/base/Log.h"
#include "engine/files/SettingsStore.h"

#include <SDL.h>

namespace platform_sdl {
namespace {

const char* const kTag = "window";

// Whether the rectangle lies wholly within one display's usable area.
bool fitsADisplay(const SDL_Rect& place) {
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect usable;
        // A display that cannot be queried is passed over; if none can be, nothing fits.
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
            continue;
        }
        // All four edges must lie inside: 1280 wide at x = 700 ends at 1980 and fails on a usable
        // width of 1920 starting at 0. A window spanning two displays fails as well.
        if (place.x >= usable.x && place.y >= usable.y &&
            place.x + place.w <= usable.x + usable.w && place.y + place.h <= usable.y + usable.h) {
            return true;
        }
    }
    return false;
}

} // namespace

bool SdlWindowHabits::isFullscreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    // F11 counts with any modifier held, Enter only with either Alt.
    return sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

bool SdlWindowHabits::handleKey(const SDL_KeyboardEvent& key) {
    if (!isFullscreenKey(key)) {
        return false;
    }
    // Key repeats are ignored, or holding the key would flip the mode back and forth. Repeats and
    // the release are still reported as handled.
    if (key.type == SDL_KEYDOWN && key.repeat == 0) {
        setFullscreen(!isFullscreen());
    }
    return true;
}

bool SdlWindowHabits::isFullscreen() const {
    // SDL's desktop full-screen flag contains this bit, so both kinds of full screen are
    // recognised.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindowHabits::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::logWarning(kTag, "full screen cannot be switched %s: %s", on ? "on" : "off",
                           SDL_GetError());
    }
}

void SdlWindowHabits::restorePlace() {
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    const SDL_Rect place{store.getIntegerForKey(kXKey, 0), store.getIntegerForKey(kYKey, 0),
                         store.getIntegerForKey(kWidthKey, 0),
                         store.getIntegerForKey(kHeightKey, 0)};
    // Missing keys read as 0, which no real window has as its size.
    if (place.w <= 0 || place.h <= 0) {
        return; // nothing stored: the default window
    }
    if (!fitsADisplay(place)) {
        engine::logInfo(kTag,
                        "the last window (%d x %d at %d, %d) fits no display now; the "
                        "default window opens",
                        place.w, place.h, place.x, place.y);
        return;
    }
    SDL_SetWindowSize(_window, place.w, place.h);
    SDL_SetWindowPosition(_window, place.x, place.y);
    // Remembered at once, so a run in which the window never moves saves the same place again.
    _place = place;
}

void SdlWindowHabits::notePlace() {
    const Uint32 flags = SDL_GetWindowFlags(_window);
    // A maximised window is skipped too; _place then keeps the last plain rectangle.
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
        return;
    }
    SDL_Rect place;
    SDL_GetWindowPosition(_window, &place.x, &place.y);
    SDL_GetWindowSize(_window, &place.w, &place.h);
    _place = place;
}

void SdlWindowHabits::savePlace() const {
    // With nothing restored or noted, the stored values stay untouched.
    if (!_place) {
        return;
    }
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setIntegerForKey(kXKey, _place->x);
    store.setIntegerForKey(kYKey, _place->y);
    store.setIntegerForKey(kWidthKey, _place->w);
    store.setIntegerForKey(kHeightKey, _place->h);
    store.flush();
}

} // namespace platform_sdl
