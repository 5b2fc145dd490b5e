/*
 * Splits the RGBA colour given at creation into the node's colour and opacity, so that the
 * ordinary setters and the cascade from parents act on the fill, and draws it as one rectangle
 * over the content size.
 */
#include "engine/scene/LayerColor.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/scene/DrawList.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance().getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return autoreleased(new LayerColor(), [&](LayerColor& layer) {
        layer.initWithColor(color, Size(width, height));
    });
}

bool LayerColor::initWithColor(const Color4B& color, const Size& size) {
    setContentSize(size);
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint) {
    const Size& size = getContentSize();
    // visit() has already multiplied the node's own colour and opacity into the tint; applying
    // them again would turn opacity 128 into 64.
    list.add(DrawRect{nodeToWorld, Rect(0, 0, size.width, size.height),
                      Color4B(tint.color.r, tint.color.g, tint.color.b, tint.opacity)});
}

} // namespace engine
