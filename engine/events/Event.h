// The base of what the event dispatcher delivers: touches, keys (a pad's buttons among them),
// the mouse pointer moving with no button held, a pad's stick, and named custom events.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard, Mouse, Stick, Custom };

    virtual ~Event() = default;
    Type getType() const { return _type; }

    // A listener may stop the event: no later listener receives it.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener now receiving the event (nullptr for fixed priority).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

protected:
    explicit Event(Type type) : _type(type) {}

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace engine
