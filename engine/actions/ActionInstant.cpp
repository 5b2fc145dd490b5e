// Instant actions: a function call and removing the target from its parent.
#include "engine/actions/ActionInstant.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1.0f);
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return autoreleased(new CallFunc(),
                        [&](CallFunc& action) { action._callback = std::move(callback); });
}

CallFunc* CallFunc::clone() const {
    return create(_callback);
}

void CallFunc::update(float) {
    if (_callback) {
        // A copy, so the call survives the callback replacing or releasing this action.
        auto callback = _callback;
        callback();
    }
}

RemoveSelf* RemoveSelf::create() {
    return autoreleased(new RemoveSelf());
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

void RemoveSelf::update(float) {
    if (_target) {
        _target->removeFromParentAndCleanup(true);
    }
}

} // namespace engine
