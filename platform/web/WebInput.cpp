// platform_web::WebInput: pointers to touches, keys to the engine's keys.
#include "platform/web/WebInput.h"

#include "engine/base/Log.h"
#include "engine/director/View.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/InputQueue.h"
#include "platform/web/WebBridge.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace platform_web {

namespace {

// The Gamepad API's "standard" mapping: the bit of each button the game uses (pellora-gamepad.js
// packs the pressed ones).
const struct {
    int bit;
    engine::GamepadButton button;
} kStandardButtons[] = {
    {0, engine::GamepadButton::A},         {1, engine::GamepadButton::B},
    {2, engine::GamepadButton::X},         {9, engine::GamepadButton::Start},
    {12, engine::GamepadButton::DpadUp},   {13, engine::GamepadButton::DpadDown},
    {14, engine::GamepadButton::DpadLeft}, {15, engine::GamepadButton::DpadRight},
};
// The browsers' Gamepad API offers four pads.
constexpr int kMostPads = 4;

} // namespace

void WebInput::pointer(Phase phase, int pointer, float x, float y, const engine::View& view) {
    const engine::Vec2 point = view.convertFramePointToDesign(engine::Vec2(x, y));
    if (phase == Phase::Hover) {
        _queue.pushHover(point);
        return;
    }
    auto found = _touches.find(pointer);
    if (phase == Phase::Began) {
        if (found != _touches.end()) {
            _queue.pushTouchCancelled(found->second, point);
            _touches.erase(found);
        }
        // The lowest id free, so the first finger is touch 0 as the mouse is.
        std::set<int> taken;
        for (const auto& entry : _touches) {
            taken.insert(entry.second);
        }
        int id = 0;
        while (taken.count(id) != 0) {
            ++id;
        }
        _touches.emplace(pointer, id);
        _queue.pushTouchBegan(id, point);
        return;
    }
    if (found == _touches.end()) {
        return; // a mouse moving with no button down, or a pointer that began elsewhere
    }
    const int id = found->second;
    if (phase == Phase::Moved) {
        _queue.pushTouchMoved(id, point);
        return;
    }
    _touches.erase(found);
    if (phase == Phase::Ended) {
        _queue.pushTouchEnded(id, point);
    } else {
        _queue.pushTouchCancelled(id, point);
    }
}

void WebInput::key(int code, bool pressed) {
    using Key = engine::EventKeyboard::KeyCode;
    // The keys the game plays with; any other number from the page is dropped.
    static const Key kPlayKeys[] = {Key::KEY_BACK,        Key::KEY_MENU,     Key::KEY_LEFT_ARROW,
                                    Key::KEY_RIGHT_ARROW, Key::KEY_UP_ARROW, Key::KEY_DOWN_ARROW,
                                    Key::KEY_SPACE,       Key::KEY_TAB,      Key::KEY_ENTER,
                                    Key::KEY_P,           Key::KEY_PAD_A,    Key::KEY_PAD_X};
    const auto key = static_cast<Key>(code);
    if (std::find(std::begin(kPlayKeys), std::end(kPlayKeys), key) == std::end(kPlayKeys)) {
        return;
    }
    if (pressed) {
        _queue.pushKeyPressed(key);
    } else {
        _queue.pushKeyReleased(key);
    }
}

void WebInput::cancelTouches() {
    for (const auto& entry : _touches) {
        _queue.pushTouchCancelled(entry.second, engine::Vec2());
    }
    _touches.clear();
}

void WebInput::pollPads() {
    float states[kMostPads * kFloatsPerPad];
    const int count = pelloraWebPads(states, kMostPads);
    std::set<int> present;
    for (int i = 0; i < count; ++i) {
        const float* state = states + i * kFloatsPerPad;
        const int pad = static_cast<int>(state[0]);
        const auto held = static_cast<uint32_t>(state[1]);
        present.insert(pad);
        if (_pads.insert(pad).second) {
            engine::logInfo("pad", "a pad plugged in (pad %d of the page)", pad);
        }
        for (const auto& entry : kStandardButtons) {
            _gamepads.setButton(pad, entry.button, ((held >> entry.bit) & 1u) != 0);
        }
        _gamepads.setStick(pad, state[2], state[3]);
    }
    for (auto pad = _pads.begin(); pad != _pads.end();) {
        if (present.count(*pad) != 0) {
            ++pad;
            continue;
        }
        _gamepads.unplug(*pad);
        engine::logInfo("pad", "a pad was unplugged (pad %d of the page)", *pad);
        pad = _pads.erase(pad);
    }
}

} // namespace platform_web
