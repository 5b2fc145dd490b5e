/*
 * Puts a ticker alone into a new scene and schedules its updates before the director is given the
 * scene to run.
 */
#include "testing/Ticker.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace pellora::testing {

Ticker* Ticker::runAsScreen() {
    engine::Scene* scene = engine::Scene::create();
    Ticker* screen = create();
    scene->addChild(screen);
    screen->scheduleUpdate();
    engine::Director::getInstance().runWithScene(scene);
    return screen;
}

} // namespace pellora::testing
