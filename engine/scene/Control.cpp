/*
 * Keeps a control's handlers in one list of target, event mask and keyed callback, and its state
 * in three independent flags. Adding appends an entry, removing clears bits of its mask, and
 * sending takes the requested events bit by bit and calls the matching callbacks. The state
 * setters call needsLayout, where a subclass can update its look.
 */
#include "engine/scene/Control.h"

#include "engine/events/Touch.h"

#include <algorithm>

namespace engine {

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events) {
    if (!handler.callback) {
        return;
    }
    // Duplicates are not merged: a handler added twice for an event runs twice.
    _entries.push_back(Entry{target, static_cast<unsigned>(events), std::move(handler)});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, const std::string& key,
                                                     EventType events) {
    const unsigned mask = static_cast<unsigned>(events);
    for (Entry& entry : _entries) {
        const bool matches = (target == nullptr && key.empty()) ||
                             (entry.target == target && (key.empty() || entry.handler.key == key));
        if (matches) {
            // Only the named events are cleared: a mask of 33 (TOUCH_DOWN and TOUCH_UP_INSIDE)
            // less TOUCH_DOWN stays listed with 32.
            entry.events &= ~mask;
        }
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const Entry& entry) { return entry.events == 0; }),
                   _entries.end());
}

void Control::removeTargetWithActionForControlEvents(Ref* target, const Handler& handler,
                                                     EventType events) {
    removeTargetWithActionForControlEvents(target, handler.key, events);
}

void Control::sendActionsForControlEvents(EventType events) {
    // The control and the handlers run are held: a handler may remove either.
    RefPtr<Control> self(this);
    for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(EventType::VALUE_CHANGED);
         bit <<= 1) {
        if ((static_cast<unsigned>(events) & bit) == 0) {
            continue;
        }
        // Callbacks are copied first because a handler that changes _entries would invalidate a
        // loop over it.
        std::vector<Callback> callbacks;
        for (const Entry& entry : _entries) {
            if (entry.events & bit) {
                callbacks.push_back(entry.handler.callback);
            }
        }
        for (const Callback& callback : callbacks) {
            // The callback receives the single event, not the combined mask.
            callback(this, static_cast<EventType>(bit));
        }
    }
}

size_t Control::getHandlerCount(EventType event) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [event](const Entry& entry) {
            return (entry.events & static_cast<unsigned>(event)) != 0;
        }));
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

// The flags do not reset each other, so a highlighted control that is disabled shows as
// highlighted again once enabled.
Control::State Control::getState() const {
    if (!_enabled) {
        return State::DISABLED;
    }
    if (_highlighted) {
        return State::HIGHLIGHTED;
    }
    return _selected ? State::SELECTED : State::NORMAL;
}

bool Control::isTouchInside(const Touch* touch) const {
    // The bounding box is in the parent's space, so without a parent there is nothing to compare
    // with.
    if (!getParent()) {
        return false;
    }
    return getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

bool Control::hasVisibleParents() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
