/*
 * Pauses the running scene node by node and later resumes the same nodes, which _paused carries
 * from freeze to thaw.
 */
#include "plugins/local/SceneFreeze.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace plugins {

namespace {

void collectUnpaused(engine::Node* node, std::vector<engine::RefPtr<engine::Node>>& out) {
    engine::Director& director = engine::Director::getInstance();
    // A node paused in just one of the two, scheduler or dispatcher, counts as paused and is left
    // out, but its children are still visited.
    if (!director.getScheduler()->isTargetPaused(node) &&
        !director.getEventDispatcher()->isPausedTarget(node)) {
        out.emplace_back(node);
    }
    for (engine::Node* child : node->getChildren()) {
        collectUnpaused(child, out);
    }
}

} // namespace

void SceneFreeze::freeze() {
    if (_frozen) {
        return;
    }
    _frozen = true;
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        collectUnpaused(scene, _paused);
    }
    for (const auto& node : _paused) {
        node->pause();
    }
}

void SceneFreeze::thaw() {
    // List and flag are reset before the first resume, so a second thaw finds an empty list and
    // resumes nothing.
    std::vector<engine::RefPtr<engine::Node>> paused = std::move(_paused);
    _paused.clear();
    _frozen = false;
    for (const auto& node : paused) {
        node->resume();
    }
}

} // namespace plugins
