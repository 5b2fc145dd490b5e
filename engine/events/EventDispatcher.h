// Delivers touches, keys and custom events to the registered listeners, in priority order:
// the listeners bound to nodes of the overlay (drawn above every scene) first, then fixed
// priorities below zero, then the listeners bound to nodes of the running scene (the
// topmost drawn node first), then fixed priorities of zero and above; lower numbers first,
// equal ones in order of registration. Listeners of paused nodes and of nodes outside the
// running scene and the overlay are skipped. Adding or removing listeners while an event is being
// delivered is safe: a removed listener is not called again, an added one waits for the next event.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class EventTouch;
class Node;
class Touch;

class EventDispatcher {
public:
    // The fixed priority of listeners made by addCustomEventListener.
    static constexpr int CUSTOM_LISTENER_PRIORITY = 1;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Tells the dispatcher which scene is on screen; node-bound listeners are ordered by
    // walking it in draw order, and nodes outside it receive nothing. Without a source no
    // node-bound listener receives anything.
    void setRunningSceneSource(std::function<Node*()> runningScene);
    // Tells the dispatcher which node is the overlay; its subtree's listeners are served
    // before all others, topmost drawn first.
    void setOverlaySource(std::function<Node*()> overlay);

    // The listener is retained until it is removed. A listener registered already, or one
    // lacking its required callbacks, is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Registers callback for the custom events of that name at CUSTOM_LISTENER_PRIORITY;
    // returns the listener to remove it with (nullptr for an empty callback).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    // Removes every custom listener registered under the name.
    void removeCustomEventListeners(const std::string& eventName);
    // Removes the listeners bound to node (and its subtree when recursive) and forgets that
    // they were paused. Called by a node's destructor.
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    // Listeners of a paused node receive nothing until it is resumed. The mark stays with
    // the node, so listeners added to it later are paused as well.
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    bool isPausedTarget(const Node* node) const;

    // Switches the whole dispatcher off and on (nothing is delivered while off).
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Delivers event synchronously: every listener concerned has run when this returns.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Listeners registered under an ID (see EventListener::getListenerID).
    size_t getListenerCount(const std::string& listenerID) const;
    // Listeners registered under every ID together.
    size_t getListenerCount() const;

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;

    bool canAdd(const EventListener* listener) const;
    void addListener(EventListener* listener);
    // The listeners of an ID in delivery order, ready to be walked while the lists change.
    ListenerList orderedListeners(const std::string& listenerID) const;
    // Those of the bound listeners whose node lies in root's subtree, topmost drawn first.
    static ListenerList inDrawOrder(const ListenerList& bound, const Node* root);
    bool canReceive(const EventListener& listener) const;
    void detach(EventListener& listener);
    // A touch goes to the listeners in delivery order: a began touch is offered to each until
    // one that claims it swallows it; every later phase goes to the listeners that claimed it.
    void dispatchTouch(EventTouch& event);
    // Drops every touch listener's claim on the touch.
    void forgetClaims(int touchId);
    // Each returns true when the listener swallows the touch, so nobody below sees it.
    static bool offerBeganTouch(EventListenerTouchOneByOne& listener, Touch* touch,
                                EventTouch& event);
    static bool deliverToClaimer(EventListenerTouchOneByOne& listener, Touch* touch,
                                 EventTouch& event);
    // Calls deliver for each listener in order until the event stops; deliver returns true
    // to stop the walk (a swallowed touch).
    void forEachReceiver(const std::string& listenerID, Event& event,
                         const std::function<bool(EventListener&)>& deliver);
    static void collectSubtree(Node* node, std::vector<Node*>& out);
    // The node alone, or with its whole subtree; empty for a null node.
    static std::vector<Node*> listenerTargets(Node* node, bool recursive);
    static void eraseClaim(EventListenerTouchOneByOne& listener, int touchId);

    std::unordered_map<std::string, ListenerList> _listeners;
    std::unordered_set<const Node*> _pausedTargets;
    std::function<Node*()> _runningScene;
    std::function<Node*()> _overlay;
    unsigned long long _nextOrder = 0;
    bool _enabled = true;
};

} // namespace engine
