/*
 * Follows SDL's game controllers as they come and go, and passes their left stick and known
 * buttons on to the engine's pads. The constructor starts the subsystem and opens the pads already
 * present; from then on handle() opens, closes and forwards as events arrive. A device index
 * serves only to open a pad, which is known afterwards by its instance id.
 */
#include "platform/sdl/SdlInputGamepad.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace platform_sdl {
namespace {

const char* const kTag = "pad";
// SDL's axis values run from −32768 to 32767.
constexpr float kAxisRange = 32767.0f;

} // namespace

SdlInputGamepad::SdlInputGamepad(engine::InputQueue& queue) : _gamepads(queue) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::logWarning(kTag, "SDL's game controllers do not start: %s; no pad plays",
                           SDL_GetError());
        // _started stays false, so the destructor does not stop a subsystem that this object never
        // started. SDL counts starts and stops, and the two must match.
        return;
    }
    _started = true;
    // Pads plugged in before the start arrive as device-added events too; opening them here
    // as well is harmless (open() takes each pad once).
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        open(index);
    }
}

// The pads are closed while the subsystem still runs, because their handles belong to it.
SdlInputGamepad::~SdlInputGamepad() {
    for (const auto& [id, pad] : _pads) {
        SDL_GameControllerClose(pad);
    }
    _pads.clear();
    if (_started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

std::optional<engine::GamepadButton> SdlInputGamepad::buttonFor(SDL_GameControllerButton button) {
    using engine::GamepadButton;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    default:
        return std::nullopt;
    }
}

void SdlInputGamepad::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return; // a joystick SDL has no controller mapping for
    }
    // Device indices shift as pads are plugged in and out, while an instance id stays with its pad
    // for as long as it is connected; later events carry that id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts repeated opens of one pad, and close() gives back just one, so a pad met both in
    // the constructor and in its added event must be opened once.
    if (_pads.count(id) != 0) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::logWarning(kTag, "the pad %d does not open: %s", deviceIndex, SDL_GetError());
        return;
    }
    _pads[id] = pad;
    engine::logInfo(kTag, "pad \"%s\" plugged in", SDL_GameControllerName(pad));
}

void SdlInputGamepad::close(SDL_JoystickID id) {
    auto found = _pads.find(id);
    // An id that was never opened, such as that of a pad which failed to open, has nothing to let
    // go of.
    if (found == _pads.end()) {
        return;
    }
    _gamepads.unplug(id);
    SDL_GameControllerClose(found->second);
    _pads.erase(found);
    engine::logInfo(kTag, "a pad was unplugged");
}

bool SdlInputGamepad::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        open(event.cdevice.which); // a device index
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which); // an instance id
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // Other axes are dropped here, yet the event still counts as handled.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
            event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            // The value is scaled to about −1 to 1: 32767 gives 1, 16384 about 0.5, and −32768 a
            // hair below −1.
            _gamepads.setAxis(event.caxis.which,
                              event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX
                                  ? engine::Gamepads::Axis::X
                                  : engine::Gamepads::Axis::Y,
                              static_cast<float>(event.caxis.value) / kAxisRange);
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // A button without an engine counterpart gives an empty optional and is dropped, though
        // the event is still reported as a pad's.
        if (const auto button =
                buttonFor(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
            _gamepads.setButton(event.cbutton.which, *button,
                                event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        return true;
    default:
        return false;
    }
}

} // namespace platform_sdl
