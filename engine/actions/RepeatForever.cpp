// RepeatForever: restarts its inner action whenever it finishes, carrying the overshoot.
#include "engine/actions/RepeatForever.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logError("actions", "RepeatForever::create without an action");
        return nullptr;
    }
    return autoreleased(new RepeatForever(),
                        [&](RepeatForever& repeat) { repeat._inner = action; });
}

RepeatForever* RepeatForever::clone() const {
    return create(_inner->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner->getTarget()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    // Each pass uses up one whole cycle of the overshoot, so the loop ends; a cycle of zero
    // length restarts once per frame.
    while (_target && _inner->isDone()) {
        const double overshoot = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        if (overshoot <= 0.0 || _inner->getDuration() <= 0.0f) {
            return;
        }
        _inner->step(static_cast<float>(overshoot));
    }
}

} // namespace engine
