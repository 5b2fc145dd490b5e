// EventDispatcher: every delivery walks a snapshot of the listeners in priority order and
// checks each one again right before calling it, so the lists may change meanwhile.
#include "engine/events/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/events/EventListenerStick.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventMouse.h"
#include "engine/events/EventStick.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace engine {

namespace {

// Numbers nodes in the order they are drawn: children with negative z first, then the node,
// then its other children (the children are kept in draw order).
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The recursion numbers a whole subtree before moving on. A node with children of z -1 and 2
    // gives the first child 0, itself 1 and the other child 2, so a higher number means drawn
    // later, on top.
    const auto& children = node->getChildren();
    size_t i = 0;
    // Stops at the first child that is not negative, so it relies on the children being sorted by
    // z. The second loop goes on from the same index.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}

// The phases after which a touch is over and its claims are dropped.
bool endsTouch(EventTouch::EventCode code) {
    return code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
}

} // namespace

void EventDispatcher::eraseClaim(EventListenerTouchOneByOne& listener, int touchId) {
    // Does nothing when the listener has no claim on this id.
    auto& claims = listener._claimedTouches;
    claims.erase(std::remove(claims.begin(), claims.end(), touchId), claims.end());
}

EventDispatcher::~EventDispatcher() {
    // Listeners that someone else still holds must not go on reporting themselves as registered,
    // so each is detached instead of just letting the map go.
    removeAllEventListeners();
}

void EventDispatcher::setRunningSceneSource(std::function<Node*()> runningScene) {
    _runningScene = std::move(runningScene);
}

void EventDispatcher::setOverlaySource(std::function<Node*()> overlay) {
    _overlay = std::move(overlay);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        logError("events", "a scene-graph listener needs a node");
        return;
    }
    if (!canAdd(listener)) {
        return;
    }
    // Written only after canAdd has agreed: a refused listener may be registered elsewhere, and
    // its present binding must stay as it is.
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    if (!canAdd(listener)) {
        return;
    }
    // A null node is what marks a fixed-priority listener; orderedListeners and canReceive both
    // tell the two kinds apart by it. It also clears the binding left from an earlier
    // registration.
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

EventListenerCustom*
EventDispatcher::addCustomEventListener(const std::string& eventName,
                                        std::function<void(EventCustom*)> callback) {
    if (!callback) {
        logError("events", "custom listener for \"%s\" without a callback", eventName.c_str());
        return nullptr;
    }
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, CUSTOM_LISTENER_PRIORITY);
    return listener;
}

bool EventDispatcher::canAdd(const EventListener* listener) const {
    if (!listener) {
        logError("events", "adding a missing listener");
        return false;
    }
    // A listener has room for one node, one priority and one order number, so it can be registered
    // in only one place at a time. It has to be removed before it is added again.
    if (listener->_registered) {
        logError("events", "listener \"%s\" is registered already",
                 listener->getListenerID().c_str());
        return false;
    }
    if (!listener->checkAvailable()) {
        logError("events", "listener \"%s\" lacks the callbacks it needs",
                 listener->getListenerID().c_str());
        return false;
    }
    return true;
}

void EventDispatcher::addListener(EventListener* listener) {
    listener->_registered = true;
    // The counter runs across all IDs and never goes back, so a listener that is removed and added
    // again lines up behind its equals.
    listener->_order = _nextOrder++;
    _listeners[listener->getListenerID()].emplace_back(listener);
}

// Undoes addListener. It edits the live list and may erase the whole map entry, so callers that
// walk listeners work on a copy and not on _listeners itself.
void EventDispatcher::detach(EventListener& listener) {
    RefPtr<EventListener> keep(&listener); // the list may hold the last reference
    // A delivery under way still has this listener in its snapshot; canReceive reads this flag and
    // passes it over.
    listener._registered = false;
    // Otherwise a listener registered again later would still count as claimer of touches from its
    // earlier registration.
    if (listener.getType() == EventListener::Type::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne&>(listener)._claimedTouches.clear();
    }
    auto found = _listeners.find(listener.getListenerID());
    if (found == _listeners.end()) {
        return;
    }
    ListenerList& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    // Empty lists are dropped so that event names no longer in use do not pile up in the map. The
    // list reference is dead after this.
    if (list.empty()) {
        _listeners.erase(found);
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Null and listeners already removed are ignored, so removing twice is harmless.
    if (listener && listener->_registered) {
        detach(*listener);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    auto found = _listeners.find(eventName);
    if (found == _listeners.end()) {
        return;
    }
    // A copy, because detach shrinks the original and erases it with its last listener.
    const ListenerList list = found->second;
    for (const auto& listener : list) {
        // An event name may equal a built-in ID such as "__mouse"; listeners of the other kinds
        // under it stay.
        if (listener->getType() == EventListener::Type::Custom) {
            detach(*listener);
        }
    }
}

void EventDispatcher::collectSubtree(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) {
        collectSubtree(child, out);
    }
}

std::vector<Node*> EventDispatcher::listenerTargets(Node* node, bool recursive) {
    std::vector<Node*> nodes;
    if (!node) {
        return nodes;
    }
    if (recursive) {
        collectSubtree(node, nodes);
    } else {
        nodes.push_back(node);
    }
    return nodes;
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // For a null node this is empty, so nothing matches below, not even fixed-priority listeners,
    // whose node is null.
    const std::vector<Node*> nodes = listenerTargets(node, recursive);
    // Collected first and detached afterwards, since detach would invalidate the iterators of both
    // loops.
    std::vector<RefPtr<EventListener>> doomed;
    for (const auto& entry : _listeners) {
        for (const auto& listener : entry.second) {
            if (std::find(nodes.begin(), nodes.end(), listener->_node) != nodes.end()) {
                doomed.push_back(listener);
            }
        }
    }
    for (const auto& listener : doomed) {
        detach(*listener);
    }
    // The marks are keyed by address. One left behind by a destroyed node would silence a new node
    // that happened to be created at the same address.
    for (Node* each : nodes) {
        _pausedTargets.erase(each);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> doomed;
    for (const auto& entry : _listeners) {
        doomed.insert(doomed.end(), entry.second.begin(), entry.second.end());
    }
    for (const auto& listener : doomed) {
        detach(*listener);
    }
    _pausedTargets.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    const std::vector<Node*> nodes = listenerTargets(node, recursive);
    // Marks are not counted: however often a node was paused, one resume frees it. Each node has
    // its own mark, so pausing a parent without recursive leaves its children receiving.
    _pausedTargets.insert(nodes.begin(), nodes.end());
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (Node* each : listenerTargets(node, recursive)) {
        _pausedTargets.erase(each);
    }
}

bool EventDispatcher::isPausedTarget(const Node* node) const {
    return _pausedTargets.count(node) != 0;
}

size_t EventDispatcher::getListenerCount(const std::string& listenerID) const {
    auto found = _listeners.find(listenerID);
    // Disabled and paused listeners are counted too, as they are still registered.
    return found == _listeners.end() ? 0 : found->second.size();
}

size_t EventDispatcher::getListenerCount() const {
    size_t count = 0;
    for (const auto& entry : _listeners) {
        count += entry.second.size();
    }
    return count;
}

EventDispatcher::ListenerList
EventDispatcher::orderedListeners(const std::string& listenerID) const {
    auto found = _listeners.find(listenerID);
    if (found == _listeners.end()) {
        return {};
    }
    ListenerList before;
    ListenerList bound;
    ListenerList after;
    // Splits the listeners into three groups; a fixed priority of exactly 0 goes with those after
    // the scene. Fixed priorities 1, -5 and 0 end up as -5, then the scene's listeners, then 0 and
    // 1.
    for (const auto& listener : found->second) {
        if (listener->_node) {
            bound.push_back(listener);
        } else if (listener->_fixedPriority < 0) {
            before.push_back(listener);
        } else {
            after.push_back(listener);
        }
    }
    // std::sort does not keep equal elements in place, so the registration number has to settle
    // ties.
    auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->_fixedPriority != b->_fixedPriority ? a->_fixedPriority < b->_fixedPriority
                                                      : a->_order < b->_order;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    // The overlay's listeners first, then fixed priorities below zero, then the running
    // scene's, then the other fixed priorities.
    ListenerList ordered = inDrawOrder(bound, _overlay ? _overlay() : nullptr);
    ordered.insert(ordered.end(), before.begin(), before.end());
    // Both sources are asked anew for every delivery, so a scene change counts from the next event
    // on. Bound listeners found under neither root are left out of the result.
    const ListenerList inScene = inDrawOrder(bound, _runningScene ? _runningScene() : nullptr);
    ordered.insert(ordered.end(), inScene.begin(), inScene.end());
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

EventDispatcher::ListenerList EventDispatcher::inDrawOrder(const ListenerList& bound,
                                                           const Node* root) {
    // Saves walking the node tree when no listener could come of it.
    if (bound.empty() || !root) {
        return {};
    }
    // Built afresh each time, so nodes moved, added or given another z since the last event are in
    // their right place.
    std::unordered_map<const Node*, size_t> drawOrder;
    numberInDrawOrder(root, drawOrder);
    ListenerList found;
    // Only listeners with a numbered node get through, which is why the at() calls in the sort
    // below always find their key.
    std::copy_if(bound.begin(), bound.end(), std::back_inserter(found),
                 [&](const RefPtr<EventListener>& listener) {
                     return drawOrder.count(listener->_node) != 0;
                 });
    // The topmost drawn node first; listeners of one node in order of registration.
    std::sort(found.begin(), found.end(),
              [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
                  const size_t drawA = drawOrder.at(a->_node);
                  const size_t drawB = drawOrder.at(b->_node);
                  return drawA != drawB ? drawA > drawB : a->_order < b->_order;
              });
    return found;
}

// Asked right before each call and not when the snapshot is made, because an earlier listener may
// have removed, disabled or paused this one. Pausing has no effect on fixed-priority listeners.
bool EventDispatcher::canReceive(const EventListener& listener) const {
    if (!listener._registered || !listener._enabled) {
        return false;
    }
    const Node* node = listener._node;
    return !node || (node->isRunning() && !isPausedTarget(node));
}

void EventDispatcher::forEachReceiver(const std::string& listenerID, Event& event,
                                      const std::function<bool(EventListener&)>& deliver) {
    // The returned list lives until the loop ends and holds a reference to each listener, so one
    // that removes itself in its callback survives the call.
    for (const auto& listener : orderedListeners(listenerID)) {
        if (!canReceive(*listener)) {
            continue;
        }
        // The node may be removed from its parent by its own listener.
        RefPtr<Node> keepNode(listener->_node);
        event.setCurrentTarget(listener->_node);
        const bool swallowed = deliver(*listener);
        event.setCurrentTarget(nullptr);
        // Tested after each call, so a listener that switches the dispatcher off also ends the
        // delivery in progress.
        if (swallowed || event.isStopped() || !_enabled) {
            return;
        }
    }
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) {
        return;
    }
    // The casts below trust getType(), so an event's type must match its class.
    switch (event->getType()) {
    case Event::Type::Touch:
        dispatchTouch(static_cast<EventTouch&>(*event));
        break;
    case Event::Type::Keyboard: {
        auto& keyEvent = static_cast<EventKeyboard&>(*event);
        // The callbacks here always return false: keys, like every kind but touches, are not
        // swallowed, and only stopPropagation or switching the dispatcher off ends the walk early.
        forEachReceiver(EventListenerKeyboard::LISTENER_ID, keyEvent, [&](EventListener& each) {
            // A custom listener may have been registered under the name "__keyboard"; casting it
            // would be wrong.
            if (each.getType() != EventListener::Type::Keyboard) {
                return false;
            }
            auto& listener = static_cast<EventListenerKeyboard&>(each);
            // Makes a copy, so the listener may replace its callbacks while one runs. Either may
            // be empty, as checkAvailable asks for just one of them.
            auto callback = keyEvent.isPressed() ? listener.onKeyPressed : listener.onKeyReleased;
            if (callback) {
                callback(keyEvent.getKeyCode(), &keyEvent);
            }
            return false;
        });
        break;
    }
    case Event::Type::Mouse: {
        auto& mouseEvent = static_cast<EventMouse&>(*event);
        forEachReceiver(EventListenerMouse::LISTENER_ID, mouseEvent, [&](EventListener& each) {
            if (each.getType() == EventListener::Type::Mouse) {
                static_cast<EventListenerMouse&>(each).onMouseMove(mouseEvent.getLocation(),
                                                                   &mouseEvent);
            }
            return false;
        });
        break;
    }
    case Event::Type::Stick: {
        auto& stickEvent = static_cast<EventStick&>(*event);
        forEachReceiver(EventListenerStick::LISTENER_ID, stickEvent, [&](EventListener& each) {
            if (each.getType() == EventListener::Type::Stick) {
                static_cast<EventListenerStick&>(each).onStickMoved(stickEvent.getTilt(),
                                                                    &stickEvent);
            }
            return false;
        });
        break;
    }
    case Event::Type::Custom: {
        auto& customEvent = static_cast<EventCustom&>(*event);
        // The event's name is the listener ID, so a name nobody listens to finds no list and
        // nothing happens.
        forEachReceiver(customEvent.getEventName(), customEvent, [&](EventListener& each) {
            if (each.getType() == EventListener::Type::Custom) {
                static_cast<EventListenerCustom&>(each).invoke(&customEvent);
            }
            return false;
        });
        break;
    }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack, so listeners must not keep the pointer after their callback
    // returns.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch& event) {
    Touch* touch = event.getTouch();
    if (!touch) {
        return;
    }
    const int id = touch->getId();
    const auto code = event.getEventCode();
    const bool began = code == EventTouch::EventCode::BEGAN;
    if (began) {
        forgetClaims(id); // a finger that went down again starts afresh
    }
    // Keeps the touch alive should a callback drop the last other reference to it.
    RefPtr<Touch> keepTouch(touch);
    forEachReceiver(EventListenerTouchOneByOne::LISTENER_ID, event, [&](EventListener& each) {
        if (each.getType() != EventListener::Type::TouchOneByOne) {
            return false; // a custom event that borrowed the touch listeners' ID
        }
        auto& listener = static_cast<EventListenerTouchOneByOne&>(each);
        return began ? offerBeganTouch(listener, touch, event)
                     : deliverToClaimer(listener, touch, event);
    });
    if (endsTouch(code)) {
        // The walk may also have ended before reaching every claimer. Those left out get no
        // callback for the end, but their claim must not catch a later touch with the same id.
        forgetClaims(id); // claimers that were paused or disabled meanwhile let go as well
    }
}

void EventDispatcher::forgetClaims(int touchId) {
    auto found = _listeners.find(EventListenerTouchOneByOne::LISTENER_ID);
    if (found == _listeners.end()) {
        return;
    }
    // Walks the live list without a copy, which works because eraseClaim runs no callbacks.
    for (const auto& listener : found->second) {
        if (listener->getType() == EventListener::Type::TouchOneByOne) {
            eraseClaim(static_cast<EventListenerTouchOneByOne&>(*listener), touchId);
        }
    }
}

bool EventDispatcher::offerBeganTouch(EventListenerTouchOneByOne& listener, Touch* touch,
                                      EventTouch& event) {
    // A copy: the callback may replace the listener's callbacks while it runs.
    auto began = listener.onTouchBegan;
    // A listener removed during its own callback gets no claim, since detach has already cleared
    // its list, and the touch goes on to the next listener.
    if (!began(touch, &event) || !listener._registered) {
        return false;
    }
    listener._claimedTouches.push_back(touch->getId());
    // Read after the callback, so onTouchBegan can still decide about swallowing. If A claims
    // without swallowing and B below it claims with it, both get the moves and a listener C below
    // them is never offered the touch.
    return listener._swallowTouches;
}

bool EventDispatcher::deliverToClaimer(EventListenerTouchOneByOne& listener, Touch* touch,
                                       EventTouch& event) {
    const int id = touch->getId();
    if (!listener.hasClaimed(id)) {
        return false;
    }
    const auto code = event.getEventCode();
    // The claim goes before the callback runs, so hasClaimed is already false inside onTouchEnded
    // and onTouchCancelled.
    if (endsTouch(code)) {
        eraseClaim(listener, id);
    }
    // A copy, for the same reason as in offerBeganTouch.
    std::function<void(Touch*, Event*)> callback;
    switch (code) {
    case EventTouch::EventCode::MOVED:
        callback = listener.onTouchMoved;
        break;
    case EventTouch::EventCode::ENDED:
        callback = listener.onTouchEnded;
        break;
    // Stands for CANCELLED: dispatchTouch sends began touches to offerBeganTouch instead.
    default:
        callback = listener.onTouchCancelled;
        break;
    }
    // These three callbacks are optional; without one, the touch is still swallowed if the
    // listener swallows.
    if (callback) {
        callback(touch, &event);
    }
    return listener._swallowTouches;
}

} // namespace engine
