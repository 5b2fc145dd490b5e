// Runs the actions of every node: the director's scheduler steps it once per frame before
// any other update. While a node has actions the manager holds both the node and the
// actions, so callbacks that remove actions or nodes mid-step never free them under it.
#pragma once

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts action on target. paused = true pauses the target; false leaves its paused
    // state as it is. An action that is already running is refused with a log line.
    // Its first step comes with the next update.
    void addAction(Action* action, Node* target, bool paused);
    // The removing calls stop the removed actions.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    // Also forgets that the target was paused. Called by a node's cleanup and destructor.
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    // A paused target's actions keep their progress and do not advance.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every action of every unpaused target by dt seconds, in order of arrival;
    // finished actions are stopped and removed.
    void update(float dt);

private:
    struct Element;

    Element* findElement(const Node* target) const;
    void removeActionAt(Element& element, size_t index);
    void dropElementIfEmpty(const Node* target);

    // Targets in order of their first action; elements own the references.
    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::unordered_set<const Node*> _pausedTargets;
    bool _updating = false;
};

} // namespace engine
