// A full-screen node that screens derive from: its content size is the director's design size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    const char* getClassName() const override { return "Layer"; }

protected:
    Layer() = default;
    bool init() override;
};

} // namespace engine
