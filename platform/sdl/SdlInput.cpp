// Turns SDL's mouse, finger and key events into engine input.
#include "platform/sdl/SdlInput.h"

#include "engine/director/View.h"
#include "engine/events/InputQueue.h"
#include "platform/sdl/SdlDisplay.h"

namespace platform_sdl {

using engine::EventKeyboard;

// The back and menu groups also match by scancode, so such a key is found even when its keycode is
// another one; the remaining keys match by keycode alone. KEY_NONE makes handleKey leave the event
// to the caller.
EventKeyboard::KeyCode SdlInput::keyCodeFor(SDL_Keycode key, SDL_Scancode scancode) {
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK ||
        scancode == SDL_SCANCODE_AC_BACK) {
        return EventKeyboard::KeyCode::KEY_BACK;
    }
    if (key == SDLK_F1 || key == SDLK_MENU || key == SDLK_APPLICATION ||
        scancode == SDL_SCANCODE_MENU) {
        return EventKeyboard::KeyCode::KEY_MENU;
    }
    static const std::pair<SDL_Keycode, EventKeyboard::KeyCode> kPlayKeys[] = {
        {SDLK_LEFT, EventKeyboard::KeyCode::KEY_LEFT_ARROW},
        {SDLK_RIGHT, EventKeyboard::KeyCode::KEY_RIGHT_ARROW},
        {SDLK_UP, EventKeyboard::KeyCode::KEY_UP_ARROW},
        {SDLK_DOWN, EventKeyboard::KeyCode::KEY_DOWN_ARROW},
        {SDLK_SPACE, EventKeyboard::KeyCode::KEY_SPACE},
        {SDLK_TAB, EventKeyboard::KeyCode::KEY_TAB},
        {SDLK_RETURN, EventKeyboard::KeyCode::KEY_ENTER},
        {SDLK_KP_ENTER, EventKeyboard::KeyCode::KEY_ENTER},
        {SDLK_p, EventKeyboard::KeyCode::KEY_P},
    };
    for (const auto& [sdlKey, code] : kPlayKeys) {
        if (key == sdlKey) {
            return code;
        }
    }
    return EventKeyboard::KeyCode::KEY_NONE;
}

// The view goes to the pointer handlers alone, as keys and pads carry no position. Whatever is not
// mouse, finger or key is offered to the pad, whose answer becomes the result.
bool SdlInput::handle(const SDL_Event& event, const engine::View& view) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return handleMouse(event, view);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return handleFinger(event, view);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event);
    default:
        return _gamepad.handle(event);
    }
}

bool SdlInput::handleMouse(const SDL_Event& event, const engine::View& view) {
    // Motion and button events keep `which` in different members of SDL's event union, so the type
    // decides which member is read.
    const Uint32 source = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (source == SDL_TOUCH_MOUSEID) {
        return true; // the finger event of the same tap is the one that counts
    }
    if (event.type == SDL_MOUSEMOTION) {
        const engine::Vec2 pixels = _display.windowPointToPixels(
            static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        const engine::Vec2 point = view.convertFramePointToDesign(pixels);
        if (!_mouseDown) {
            _queue.pushHover(point); // hovering is not a touch
            return true;
        }
        // The last point is stored because a cancelled touch is reported there: cancelTouches has
        // no event to take a position from.
        _touchPoints[kMouseTouch] = point;
        _queue.pushTouchMoved(kMouseTouch, point);
        return true;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return false;
    }
    const engine::Vec2 pixels = _display.windowPointToPixels(static_cast<float>(event.button.x),
                                                             static_cast<float>(event.button.y));
    const engine::Vec2 point = view.convertFramePointToDesign(pixels);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        _mouseDown = true;
        _touchPoints[kMouseTouch] = point;
        _queue.pushTouchBegan(kMouseTouch, point);
    } else if (_mouseDown) {
        // A release counts only after a press taken here. After cancelTouches has cleared
        // _mouseDown, the late release queues nothing, so a cancelled touch is not ended as well.
        _mouseDown = false;
        _touchPoints.erase(kMouseTouch);
        _queue.pushTouchEnded(kMouseTouch, point);
    }
    return true;
}

// Gives a known finger its existing id and a new one the lowest free id above the mouse's 0: with
// 1 and 3 in use, the next finger gets 2.
int SdlInput::touchIdFor(SDL_FingerID finger) {
    auto found = _fingers.find(finger);
    if (found != _fingers.end()) {
        return found->second;
    }
    // The smallest id not in use, so ids stay small however many taps there have been.
    int id = kMouseTouch + 1;
    // The map is ordered by finger, not by id, so the scan starts over after each clash. With ids
    // stored in the order 2, 1, candidate 1 clashes at the second entry and becomes 2; only a
    // fresh pass sees that 2 is taken too and moves on to 3.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& entry : _fingers) {
            if (entry.second == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    _fingers.emplace(finger, id);
    return id;
}

bool SdlInput::handleFinger(const SDL_Event& event, const engine::View& view) {
    const engine::Vec2 point = view.convertFramePointToDesign(
        _display.normalisedPointToPixels(event.tfinger.x, event.tfinger.y));
    if (event.type == SDL_FINGERDOWN) {
        const int id = touchIdFor(event.tfinger.fingerId);
        _touchPoints[id] = point;
        _queue.pushTouchBegan(id, point);
        return true;
    }
    // Looked up without touchIdFor, which would give an unknown finger an id. Fingers dropped by
    // cancelTouches but still on the screen also end here, and stay silent until they are put down
    // again.
    auto found = _fingers.find(event.tfinger.fingerId);
    if (found == _fingers.end()) {
        return true; // a finger that went down before we were listening
    }
    const int id = found->second;
    if (event.type == SDL_FINGERMOTION) {
        _touchPoints[id] = point;
        _queue.pushTouchMoved(id, point);
    } else {
        // The id was copied out above because erasing invalidates the iterator. From here on the
        // next new finger may take the same id.
        _fingers.erase(found);
        _touchPoints.erase(id);
        _queue.pushTouchEnded(id, point);
    }
    return true;
}

bool SdlInput::handleKey(const SDL_Event& event) {
    const EventKeyboard::KeyCode code = keyCodeFor(event.key.keysym.sym, event.key.keysym.scancode);
    if (code == EventKeyboard::KeyCode::KEY_NONE) {
        return false;
    }
    if (event.type == SDL_KEYDOWN) {
        if (event.key.repeat == 0) { // a held key is one press
            _queue.pushKeyPressed(code);
        }
    } else {
        _queue.pushKeyReleased(code);
    }
    return true;
}

// The cancellations are queued before anything is cleared, since they need the stored ids and
// points.
void SdlInput::cancelTouches() {
    for (const auto& entry : _touchPoints) {
        _queue.pushTouchCancelled(entry.first, entry.second);
    }
    // All three describe the same touches and must be emptied together: a finger left in the map
    // would go on sending moves for a cancelled touch.
    _touchPoints.clear();
    _fingers.clear();
    _mouseDown = false;
}

} // namespace platform_sdl
