#include "platform/sdl/SdlInputGamepad.h"

#include "engine/base/Log.h"
#include "engine/events/InputQueue.h"

#include <SDL.h>
#include <algorithm>

namespace platform_sdl {
namespace {

using engine::EventKeyboard;

const char* const kTag = "pad";
// SDL's axis values run from −32768 to 32767.
constexpr float kAxisRange = 32767.0f;

} // namespace

SdlInputGamepad::SdlInputGamepad(engine::InputQueue& queue) : _queue(queue) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::logWarning(kTag, "SDL's game controllers do not start: %s; no pad plays",
                           SDL_GetError());
        return;
    }
    _started = true;
    // Pads plugged in before the start arrive as device-added events too; opening them here
    // as well is harmless (open() takes each pad once).
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        open(index);
    }
}

SdlInputGamepad::~SdlInputGamepad() {
    for (const auto& [id, pad] : _pads) {
        SDL_GameControllerClose(pad);
    }
    _pads.clear();
    if (_started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

EventKeyboard::KeyCode SdlInputGamepad::keyCodeFor(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return EventKeyboard::KeyCode::KEY_PAD_A;
    case SDL_CONTROLLER_BUTTON_X:
        return EventKeyboard::KeyCode::KEY_PAD_X;
    case SDL_CONTROLLER_BUTTON_B:
        return EventKeyboard::KeyCode::KEY_BACK;
    case SDL_CONTROLLER_BUTTON_START:
        return EventKeyboard::KeyCode::KEY_MENU;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return EventKeyboard::KeyCode::KEY_LEFT_ARROW;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return EventKeyboard::KeyCode::KEY_RIGHT_ARROW;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return EventKeyboard::KeyCode::KEY_UP_ARROW;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return EventKeyboard::KeyCode::KEY_DOWN_ARROW;
    default:
        return EventKeyboard::KeyCode::KEY_NONE;
    }
}

void SdlInputGamepad::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return; // a joystick SDL has no controller mapping for
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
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
    if (found == _pads.end()) {
        return;
    }
    for (EventKeyboard::KeyCode key : _held[id]) {
        _queue.pushKeyReleased(key);
    }
    _held.erase(id);
    if (_tilts.count(id) != 0) {
        _queue.pushStick(engine::Vec2());
        _tilts.erase(id);
    }
    SDL_GameControllerClose(found->second);
    _pads.erase(found);
    engine::logInfo(kTag, "a pad was unplugged");
}

void SdlInputGamepad::handleStick(const SDL_ControllerAxisEvent& event) {
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTX && event.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    engine::Vec2& tilt = _tilts[event.which];
    const float value = std::max(-1.0f, static_cast<float>(event.value) / kAxisRange);
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        tilt.x = value;
    } else {
        tilt.y = -value; // SDL's y grows downwards
    }
    _queue.pushStick(tilt);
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
        handleStick(event.caxis);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const EventKeyboard::KeyCode code =
            keyCodeFor(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (code == EventKeyboard::KeyCode::KEY_NONE) {
            return true;
        }
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
            _held[event.cbutton.which].insert(code);
            _queue.pushKeyPressed(code);
        } else {
            _held[event.cbutton.which].erase(code);
            _queue.pushKeyReleased(code);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform_sdl
