/*
 * Draws one scene at a time under a coloured rectangle whose opacity peaks at the midpoint, so the
 * switch between the scenes happens while the colour hides it.
 */
#include "engine/director/TransitionFade.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/scene/DrawList.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* inScene, const Color3B& color) {
    return autoreleased(new TransitionFade(), [&](TransitionFade& transition) {
        transition._fadeColor = color;
        return transition.initWithDuration(duration, inScene);
    });
}

void TransitionFade::drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                                const DisplayTint& inherited) {
    const float progress = getProgress();
    const bool firstHalf = progress < 0.5f;
    // With no outgoing scene the incoming one is shown in both halves.
    Scene* shown = (firstHalf && getOutScene()) ? getOutScene() : getInScene();
    shown->visit(list, parentToWorld, inherited);
    // Opaque at the middle, clear at both ends.
    const float cover = firstHalf ? progress * 2.0f : (1.0f - progress) * 2.0f;
    const Director& director = Director::getInstance();
    // Added after the scene's visit so that it lies above it. At progress 0.25 cover is 0.5, and
    // 127.5 + 0.5 gives an alpha of 128.
    list.add(DrawRect{parentToWorld, Rect(director.getVisibleOrigin(), director.getVisibleSize()),
                      Color4B(_fadeColor.r, _fadeColor.g, _fadeColor.b,
                              static_cast<uint8_t>(cover * 255.0f + 0.5f))});
}

} // namespace engine
