// Sequence: one action after another on a common clock, so leftover time crosses boundaries.
#include "engine/actions/Sequence.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
// A boundary within this many seconds of the sequence's time counts as reached (see the
// tolerance of ActionInterval).
constexpr double kBoundaryTolerance = 1e-6;
} // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(),
                        [&](Sequence& sequence) { return sequence.initWithActions(actions); });
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logError("actions", "Sequence::create with a missing action");
            return false;
        }
        _actions.emplace_back(action);
        total += action->getDuration();
        _ends.push_back(total);
    }
    if (_actions.empty()) {
        logError("actions", "Sequence::create without actions");
        return false;
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(_actions.size());
    for (const auto& action : _actions) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _next = 0;
    _currentRunning = false;
    ++_run;
}

void Sequence::stop() {
    ++_run;
    if (_currentRunning) {
        _currentRunning = false;
        _actions[_next - 1]->stop();
    }
    ActionInterval::stop();
}

size_t Sequence::indexAt(float t, double time) const {
    if (t >= 1.0f) {
        return _actions.size() - 1;
    }
    for (size_t i = 0; i < _ends.size(); ++i) {
        if (_ends[i] > time + kBoundaryTolerance) {
            return i;
        }
    }
    return _actions.size() - 1;
}

bool Sequence::finishCurrent() {
    if (!_currentRunning) {
        return true;
    }
    const unsigned run = _run;
    FiniteTimeAction* current = _actions[_next - 1];
    current->update(1.0f);
    if (_run != run) {
        return false; // the update stopped this sequence (and with it the current action)
    }
    _currentRunning = false;
    current->stop();
    return _run == run;
}

void Sequence::update(float t) {
    if (!_target) {
        return;
    }
    const double time = static_cast<double>(t) * _duration;
    // Progress never moves back across a boundary: an easing that swings back does not
    // replay actions that have finished.
    const size_t index = std::max(indexAt(t, time), _next == 0 ? size_t{0} : _next - 1);
    const unsigned run = _run;
    while (_next <= index) {
        if (!finishCurrent()) {
            return;
        }
        FiniteTimeAction* next = _actions[_next++];
        _currentRunning = true;
        next->startWithTarget(_target);
        if (_run != run) {
            return;
        }
        // Instant actions (and other zero-length ones) run completely as they are reached.
        if (next->getDuration() <= 0.0f && !finishCurrent()) {
            return;
        }
    }
    if (!_currentRunning) {
        return;
    }
    const double start = index == 0 ? 0.0 : _ends[index - 1];
    const double length = _ends[index] - start;
    float local = 1.0f;
    if (t < 1.0f && length > 0.0) {
        local = std::clamp(static_cast<float>((time - start) / length), 0.0f, 1.0f);
    }
    _actions[index]->update(local);
}

} // namespace engine
