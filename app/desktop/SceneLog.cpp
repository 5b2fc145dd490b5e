// Logging the first frame and the changes of screen.
#include "app/desktop/SceneLog.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

void SceneLog::frameShown(uint64_t framesShown) {
    if (framesShown == 1) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - _processStart);
        engine::logInfo("pellora", "first frame after %lld ms",
                        static_cast<long long>(elapsed.count()));
    }
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // The last name is kept here, so the same screen coming back after an empty frame is not
    // logged again.
    if (!scene || scene->getChildren().empty()) {
        return;
    }
    const std::string screen = scene->getChildren().front()->getClassName();
    // _screen starts empty, so the first named screen is logged too. Only class names are
    // compared: a new node of the same class logs nothing.
    if (screen != _screen) {
        _screen = screen;
        engine::logInfo("pellora", "scene: %s", screen.c_str());
    }
}
