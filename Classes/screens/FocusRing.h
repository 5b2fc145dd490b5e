// Pressing a screen's buttons from the keyboard or a pad: Tab and the arrow keys move a ring over
// the visible, enabled buttons below the screen's root in reading order (top row first, left to
// right; Tab, Right and Down go forwards, Left and Up back, both wrapping; a pad's D-pad comes as
// the arrows), and Enter, Space or a pad's A presses the one the ring is on, through the same
// handlers as a tap (click sound, action, analytics). The ring shows from the first key, so a
// player who only touches never sees it.
//
// The listener sits at the root's place in the scene graph: a popup on top, which pauses what
// lies beneath, also silences the ring of the screen below it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventKeyboard.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace engine {
class ControlButton;
class EventListenerKeyboard;
class Node;
} // namespace engine

namespace pellora {

class FocusRing {
public:
    // The name of the ring's node, a child of the focused button.
    static constexpr const char* kRingName = "focusRing";

    FocusRing();
    FocusRing(const FocusRing&) = delete;
    FocusRing& operator=(const FocusRing&) = delete;
    ~FocusRing();

    // Starts listening for the keys of root's buttons (root entering the scene).
    void attach(engine::Node* root);
    // Stops listening and takes the ring away (root leaving the scene).
    void detach();

    // The button the ring is on; none before the first key.
    engine::ControlButton* focused() const { return _focused.get(); }
    // What the keys do, callable directly: true when the key is one of the ring's.
    bool handleKey(engine::EventKeyboard::KeyCode key);

private:
    // The buttons a key may reach, in reading order.
    std::vector<engine::ControlButton*> reachableButtons() const;
    void moveFocus(int step);
    void focus(engine::ControlButton* button);
    void press();

    engine::Node* _root = nullptr;
    engine::RefPtr<engine::EventListenerKeyboard> _listener;
    engine::RefPtr<engine::ControlButton> _focused;
    engine::RefPtr<engine::Node> _ring;
    // The focused button's centre (world points): a button that hides when pressed (a switch
    // showing its other half) hands the ring to the reachable button nearest to it.
    engine::Vec2 _focusedCentre;
};

} // namespace pellora
