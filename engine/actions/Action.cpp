// The shared part of every action: the target it runs on.
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

} // namespace engine
