// What players expect of a desktop game's window: F11 and Alt+Enter switch full screen on and
// off (the whole display at its own resolution), and the window's size and place are
// remembered from one run to the next. They are kept in the settings store under keys of the
// desktop backend's own ("desktop-window-x", "-y", "-width", "-height", screen units), which the
// game never reads; they are restored at the start when the rectangle still fits within a
// display's usable area, else the window keeps its default size, centred. Full screen and
// minimised windows are not remembered: the last place the window had as a plain window is.
#pragma once

#include <SDL_events.h>
#include <SDL_rect.h>
#include <optional>

struct SDL_Window;

namespace platform_sdl {

class SdlWindowHabits {
public:
    static constexpr const char* kXKey = "desktop-window-x";
    static constexpr const char* kYKey = "desktop-window-y";
    static constexpr const char* kWidthKey = "desktop-window-width";
    static constexpr const char* kHeightKey = "desktop-window-height";

    explicit SdlWindowHabits(SDL_Window* window) : _window(window) {}

    // True for the keys that switch full screen (F11, Alt+Enter), pressed or let go.
    static bool isFullscreenKey(const SDL_KeyboardEvent& key);
    // Full screen on or off; logged when SDL refuses.
    void setFullscreen(bool on);
    bool isFullscreen() const;
    // A key event: switches full screen on a fresh press of its keys; true when the event was one
    // of them (the game never sees them).
    bool handleKey(const SDL_KeyboardEvent& key);

    // The stored place, when there is one that fits a display: the window takes it.
    void restorePlace();
    // The window moved or changed size: remembered while it is a plain window.
    void notePlace();
    // Writes the remembered place into the settings store (at the end of the run).
    void savePlace() const;

private:
    SDL_Window* _window;
    std::optional<SDL_Rect> _place;
};

} // namespace platform_sdl
