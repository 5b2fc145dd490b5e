// The root of a screen's node tree: what the director runs. Its content size is the
// director's design size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    const char* getClassName() const override { return "Scene"; }

protected:
    Scene() = default;
    bool init() override;
};

} // namespace engine
