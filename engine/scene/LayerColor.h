// A layer that fills its content rectangle with one colour; the colour's alpha is the
// layer's opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // As large as the design size.
    static LayerColor* create(const Color4B& color);
    // width × height points.
    static LayerColor* create(const Color4B& color, float width, float height);
    const char* getClassName() const override { return "LayerColor"; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint) override;

protected:
    LayerColor() = default;
    bool initWithColor(const Color4B& color, const Size& size);
};

} // namespace engine
