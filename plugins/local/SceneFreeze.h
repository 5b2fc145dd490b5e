// Stands the running scene still while a simulated ad or service dialog covers it, as a phone
// does when another screen comes up: every node of the scene not paused already is paused,
// and exactly those are resumed afterwards, so a popup's pause beneath stays as it was.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <vector>

namespace plugins {

class SceneFreeze {
public:
    SceneFreeze() = default;
    SceneFreeze(const SceneFreeze&) = delete;
    SceneFreeze& operator=(const SceneFreeze&) = delete;
    ~SceneFreeze() { thaw(); }

    // Pauses the running scene's nodes that are not paused (nothing when frozen already).
    void freeze();
    // Resumes the nodes freeze paused.
    void thaw();

private:
    std::vector<engine::RefPtr<engine::Node>> _paused;
    bool _frozen = false;
};

} // namespace plugins
