// The base of every listener: what kind of event it takes, whether it is switched on, and
// where the dispatcher has registered it (bound to a node, or at a fixed priority).
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Mouse, Stick, Custom };

    Type getType() const { return _type; }
    // Listeners of one ID receive the same events: a fixed text per kind, the event name
    // for custom listeners.
    const std::string& getListenerID() const { return _listenerID; }

    // A disabled listener stays registered and receives nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // True while the dispatcher holds the listener.
    bool isRegistered() const { return _registered; }
    // The node for scene-graph priority, nullptr for fixed priority.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

    // Whether the callbacks the dispatcher needs are set.
    virtual bool checkAvailable() const { return true; }

protected:
    EventListener(Type type, std::string listenerID)
        : _type(type), _listenerID(std::move(listenerID)) {}

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerID;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr; // not owned: the node removes its listeners when it dies
    int _fixedPriority = 0;
    unsigned long long _order = 0; // order of registration, for equal priorities
};

} // namespace engine
