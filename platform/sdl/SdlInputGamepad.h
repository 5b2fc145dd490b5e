// A game pad through SDL's game controller API, plugged in and out while the game runs: its
// buttons become the game's keys (the D-pad the arrows, A and X the pad's own KEY_PAD_A and
// KEY_PAD_X, B the back key, Start the menu key) and its left stick the engine's stick (x right,
// y up, −1 to 1), queued for the next frame. A pad unplugged lets go of whatever it held, so the
// aim stays where it was.
#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/math/Vec2.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <map>
#include <set>

namespace engine {
class InputQueue;
}

namespace platform_sdl {

class SdlInputGamepad {
public:
    // Starts SDL's game controller subsystem (logged when it cannot) and opens the pads
    // already plugged in.
    explicit SdlInputGamepad(engine::InputQueue& queue);
    ~SdlInputGamepad();
    SdlInputGamepad(const SdlInputGamepad&) = delete;
    SdlInputGamepad& operator=(const SdlInputGamepad&) = delete;

    // True for a pad's event (queued, or a pad's arrival or departure).
    bool handle(const SDL_Event& event);
    size_t openPads() const { return _pads.size(); }

    // The engine key for a pad button; KEY_NONE for buttons the game does not use.
    static engine::EventKeyboard::KeyCode keyCodeFor(SDL_GameControllerButton button);

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID pad);
    void handleStick(const SDL_ControllerAxisEvent& event);

    engine::InputQueue& _queue;
    bool _started = false;
    std::map<SDL_JoystickID, SDL_GameController*> _pads;
    // Buttons held, by pad, to let go of when it goes.
    std::map<SDL_JoystickID, std::set<engine::EventKeyboard::KeyCode>> _held;
    // The last stick tilt sent, by pad.
    std::map<SDL_JoystickID, engine::Vec2> _tilts;
};

} // namespace platform_sdl
