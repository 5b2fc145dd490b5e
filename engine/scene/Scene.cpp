/*
 * Builds a scene whose content size is read from the director once, in init, during creation.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    return autoreleased(new Scene(), [](Scene& scene) { scene.init(); });
}

bool Scene::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

} // namespace engine
