// A game pad through SDL's game controller API, plugged in and out while the game runs: its
// buttons and left stick go to the engine's pads (engine/events/Gamepads.h: which button is
// which key, the stick's tilt, what an unplugged pad lets go of), queued for the next frame.
#pragma once

#include "engine/events/Gamepads.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <map>
#include <optional>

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

    // The engine's pad button for SDL's; none for buttons the game does not use.
    static std::optional<engine::GamepadButton> buttonFor(SDL_GameControllerButton button);

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID pad);

    bool _started = false;
    std::map<SDL_JoystickID, SDL_GameController*> _pads;
    engine::Gamepads _gamepads;
};

} // namespace platform_sdl
