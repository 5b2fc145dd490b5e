/*
 * Lets the buttons under a root node be worked by keys: a drawn ring moves among them and the
 * ringed one can be pressed. attach registers a key listener, and each key goes through handleKey
 * to moveFocus or press. The buttons are gathered afresh for each move, so those that appear, hide
 * or shift between keys are taken into account. focus alone sets the ringed button, its remembered
 * centre and the drawn ring, which keeps the three in step.
 */
#include "Classes/screens/FocusRing.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace pellora {
namespace {

using Key = engine::EventKeyboard::KeyCode;

// The ring is two lines around the button (points out from its edge, width in points): a dark
// one that shows on the light popup panels and a white one inside it for the dark screens.
struct RingLine {
    float gap;
    float width;
    engine::Color4B colour;
};
const RingLine kRingLines[] = {{3.0f, 3.0f, engine::Color4B(64, 36, 96, 255)},
                               {1.5f, 1.5f, engine::Color4B(255, 255, 255, 255)}};
// Buttons whose centres lie closer in height than this (points) are one row.
constexpr float kRowTolerance = 8.0f;

engine::Vec2 centreOf(const engine::ControlButton& button) {
    const engine::Size size = button.getContentSize();
    // In world space, so that buttons under different parents can be compared.
    return button.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool reachable(const engine::ControlButton& button) {
    return button.isRunning() && button.isVisible() && button.hasVisibleParents() &&
           button.isEnabled();
}

void collectButtons(engine::Node& node, std::vector<engine::ControlButton*>& into) {
    // A hidden node ends the search of its whole branch, so buttons in panels not shown are left
    // out.
    if (!node.isVisible()) {
        return;
    }
    if (auto* button = dynamic_cast<engine::ControlButton*>(&node)) {
        if (reachable(*button)) {
            into.push_back(button);
        }
    }
    for (engine::Node* child : node.getChildren()) {
        collectButtons(*child, into);
    }
}

// Four bars for each line of the ring around a box of that size, as one node.
engine::RefPtr<engine::Node> makeRing(const engine::Size& size) {
    engine::RefPtr<engine::Node> ring = engine::Node::create();
    ring->setName(FocusRing::kRingName);
    for (const RingLine& line : kRingLines) {
        // Bars are placed in the button's own space. For a button of 100 by 40 the dark line has
        // outer 6 and spans 112 by 52 from (-6, -6); the white one has outer 3 and spans 106 by
        // 46, ending where the dark one begins.
        const float outer = line.gap + line.width;
        const float width = size.width + 2 * outer;
        const float height = size.height + 2 * outer;
        const struct {
            float x, y, w, h;
        } bars[] = {{-outer, -outer, width, line.width},
                    {-outer, size.height + line.gap, width, line.width},
                    {-outer, -outer, line.width, height},
                    {size.width + line.gap, -outer, line.width, height}};
        for (const auto& bar : bars) {
            engine::LayerColor* part = engine::LayerColor::create(line.colour, bar.w, bar.h);
            part->setPosition(engine::Vec2(bar.x, bar.y));
            ring->addChild(part);
        }
    }
    return ring;
}

} // namespace

FocusRing::FocusRing() = default;

FocusRing::~FocusRing() {
    // The listener's callback holds this, so it must be off the dispatcher before the object goes.
    detach();
}

void FocusRing::attach(engine::Node* root) {
    // Drops an earlier attachment, so attaching twice does not leave two listeners moving the
    // focus for one key.
    detach();
    _root = root;
    _listener = engine::EventListenerKeyboard::create();
    _listener->onKeyPressed = [this](Key key, engine::Event*) { handleKey(key); };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _listener.get(), root);
}

void FocusRing::detach() {
    if (_listener) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(_listener.get());
        _listener = nullptr;
    }
    if (_ring) {
        _ring->removeFromParent();
        _ring = nullptr;
    }
    _focused = nullptr;
    _root = nullptr;
}

bool FocusRing::handleKey(Key key) {
    switch (key) {
    case Key::KEY_TAB:
    case Key::KEY_RIGHT_ARROW:
    case Key::KEY_DOWN_ARROW:
        moveFocus(1);
        return true;
    case Key::KEY_LEFT_ARROW:
    case Key::KEY_UP_ARROW:
        moveFocus(-1);
        return true;
    case Key::KEY_ENTER:
    case Key::KEY_RETURN:
    case Key::KEY_SPACE:
    case Key::KEY_PAD_A:
        press();
        return true;
    default:
        return false;
    }
}

std::vector<engine::ControlButton*> FocusRing::reachableButtons() const {
    std::vector<engine::ControlButton*> buttons;
    if (_root) {
        collectButtons(*_root, buttons);
    }
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](engine::ControlButton* a, engine::ControlButton* b) {
                         const engine::Vec2 ca = centreOf(*a);
                         const engine::Vec2 cb = centreOf(*b);
                         // Centres at heights 100 and 95 count as one row and go left to right;
                         // with 100 and 90 the one at 100 comes first.
                         if (std::fabs(ca.y - cb.y) >= kRowTolerance) {
                             return ca.y > cb.y; // y is up: the higher row first
                         }
                         return ca.x < cb.x;
                     });
    return buttons;
}

void FocusRing::moveFocus(int step) {
    const std::vector<engine::ControlButton*> buttons = reachableButtons();
    if (buttons.empty()) {
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), _focused.get());
    // Reached with nothing focused, and also when the focused button can no longer be reached and
    // so is missing from the list.
    if (at == buttons.end()) {
        // The first key shows the ring on the first (or, going back, the last) button.
        focus(step > 0 ? buttons.front() : buttons.back());
        return;
    }
    const auto count = static_cast<long>(buttons.size());
    // Adding count keeps a step back from going negative: with 3 buttons, index 0 and step -1 give
    // (0 - 1 + 3) % 3 = 2, while index 2 and step 1 wrap to 0.
    const long index = ((at - buttons.begin()) + step + count) % count;
    focus(buttons[static_cast<size_t>(index)]);
}

void FocusRing::focus(engine::ControlButton* button) {
    if (_ring) {
        _ring->removeFromParent();
    }
    _focused = button;
    // Taken now because press() needs the place after the button's handler has run, when the
    // button may have hidden or moved.
    _focusedCentre = centreOf(*button);
    _ring = makeRing(button->getContentSize());
    button->addChild(_ring.get());
}

void FocusRing::press() {
    // With no button focused, or one out of reach, the key only brings the ring to the first
    // button; a second press acts on it.
    if (!_focused || !reachable(*_focused)) {
        moveFocus(1);
        return;
    }
    // Held through the call, since the handler may lead to detach(), which clears _focused and
    // _root. The test of _root below then skips the search for another button.
    const engine::RefPtr<engine::ControlButton> pressed = _focused;
    pressed->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    if (_root && !reachable(*pressed)) {
        // The button hid itself (a switch now shows its other half): the ring goes to the
        // reachable button nearest to where it was.
        const std::vector<engine::ControlButton*> buttons = reachableButtons();
        const auto nearest =
            std::min_element(buttons.begin(), buttons.end(),
                             [this](engine::ControlButton* a, engine::ControlButton* b) {
                                 return centreOf(*a).distance(_focusedCentre) <
                                        centreOf(*b).distance(_focusedCentre);
                             });
        // With no reachable button left, min_element gives end() and the ring stays on the pressed
        // button until the next key.
        if (nearest != buttons.end()) {
            focus(*nearest);
        }
    }
}

} // namespace pellora
