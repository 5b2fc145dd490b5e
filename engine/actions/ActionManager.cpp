// ActionManager: an update steps a snapshot of (target, action) pairs and checks each pair
// is still registered right before stepping it; empty targets are dropped after the walk.
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Element {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::findElement(const Node* target) const {
    auto found = _byTarget.find(target);
    return found == _byTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logError("actions", "addAction needs an action and a target");
        return;
    }
    if (action->getTarget()) {
        logError("actions", "an action that is running already cannot be added again");
        return;
    }
    Element* element = findElement(target);
    if (!element) {
        auto created = std::make_unique<Element>();
        created->target = target;
        element = created.get();
        _elements.push_back(std::move(created));
        _byTarget.emplace(target, element);
    }
    if (paused) {
        _pausedTargets.insert(target);
    }
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(Element& element, size_t index) {
    // Both stay alive until the action has stopped, whatever stop() does.
    RefPtr<Node> target = element.target;
    RefPtr<Action> action = element.actions[index];
    element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
    dropElementIfEmpty(target);
    action->stop();
}

void ActionManager::dropElementIfEmpty(const Node* target) {
    Element* element = findElement(target);
    if (!element || !element->actions.empty() || _updating) {
        return; // during an update empty elements go once the walk is over
    }
    _byTarget.erase(target);
    auto at =
        std::find_if(_elements.begin(), _elements.end(),
                     [&](const std::unique_ptr<Element>& each) { return each.get() == element; });
    std::unique_ptr<Element> dropped = std::move(*at);
    _elements.erase(at);
    // We are usually called from a method of the target itself (stopAllActions inside
    // cleanup): if ours is its last reference, it must outlive that method, so the pool
    // releases it at the end of the frame instead.
    dropped->target->retain();
    dropped->target->autorelease();
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    Element* element = findElement(action->getTarget());
    if (!element) {
        return;
    }
    auto& actions = element->actions;
    auto found = std::find(actions.begin(), actions.end(), action);
    if (found != actions.end()) {
        removeActionAt(*element, static_cast<size_t>(found - actions.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) {
        return;
    }
    auto& actions = element->actions;
    auto found = std::find_if(actions.begin(), actions.end(),
                              [&](const RefPtr<Action>& each) { return each->getTag() == tag; });
    if (found != actions.end()) {
        removeActionAt(*element, static_cast<size_t>(found - actions.begin()));
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    // One at a time: stopping one may change the list.
    while (Element* element = findElement(target)) {
        auto& actions = element->actions;
        auto found = std::find_if(actions.begin(), actions.end(), [&](const RefPtr<Action>& each) {
            return each->getTag() == tag;
        });
        if (found == actions.end()) {
            return;
        }
        removeActionAt(*element, static_cast<size_t>(found - actions.begin()));
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    _pausedTargets.erase(target);
    Element* element = findElement(target);
    if (!element) {
        return;
    }
    RefPtr<Node> keep = element->target;
    std::vector<RefPtr<Action>> actions;
    actions.swap(element->actions);
    dropElementIfEmpty(target);
    for (const auto& action : actions) {
        action->stop();
    }
}

void ActionManager::removeAllActions() {
    std::vector<RefPtr<Node>> targets;
    for (const auto& element : _elements) {
        targets.push_back(element->target);
    }
    for (const auto& target : targets) {
        removeAllActionsFromTarget(target);
    }
    _pausedTargets.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (!element) {
        return nullptr;
    }
    for (const auto& action : element->actions) {
        if (action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    return element ? element->actions.size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : _elements) {
        count += element->actions.size();
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    _pausedTargets.insert(target);
}

void ActionManager::resumeTarget(Node* target) {
    _pausedTargets.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return _pausedTargets.count(target) != 0;
}

void ActionManager::update(float dt) {
    if (_updating) {
        logError("actions", "update called from inside an update is ignored");
        return;
    }
    struct Step {
        RefPtr<Node> target;
        RefPtr<Action> action;
    };
    // What runs this frame is fixed now: actions added meanwhile start with the next one.
    std::vector<Step> steps;
    for (const auto& element : _elements) {
        for (const auto& action : element->actions) {
            steps.push_back({element->target, action});
        }
    }
    _updating = true;
    for (const Step& step : steps) {
        auto indexOf = [&](Element*& element) -> std::ptrdiff_t {
            element = findElement(step.target);
            if (!element) {
                return -1;
            }
            auto& actions = element->actions;
            auto found = std::find(actions.begin(), actions.end(), step.action);
            return found == actions.end() ? -1 : found - actions.begin();
        };
        Element* element = nullptr;
        if (isTargetPaused(step.target) || indexOf(element) < 0) {
            continue; // paused or removed since the frame began
        }
        step.action->step(dt);
        if (step.action->isDone()) {
            const std::ptrdiff_t index = indexOf(element);
            if (index >= 0) {
                removeActionAt(*element, static_cast<size_t>(index));
            }
        }
    }
    _updating = false;
    // Drop the targets left without actions; they are released after the lists are
    // consistent, and last of all the references of this frame's steps.
    std::vector<std::unique_ptr<Element>> dropped;
    for (auto& element : _elements) {
        if (element->actions.empty()) {
            _byTarget.erase(element->target.get());
            dropped.push_back(std::move(element));
        }
    }
    _elements.erase(std::remove(_elements.begin(), _elements.end(), nullptr), _elements.end());
}

} // namespace engine
