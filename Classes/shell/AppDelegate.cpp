// The launch sequence and the lifecycle hooks.
#include "Classes/shell/AppDelegate.h"

#include "Classes/screens/SplashLayer.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/scene/Scene.h"

namespace pellora {

AppDelegate* AppDelegate::sharedInstance = nullptr;

AppDelegate::~AppDelegate() {
    if (sharedInstance == this) {
        sharedInstance = nullptr;
    }
}

engine::Application::ContextAttributes AppDelegate::glContextAttributes() const {
    return {8, 8, 8, 8, 24, 8};
}

bool AppDelegate::launchFinished() {
    sharedInstance = this;
    engine::Director& director = engine::Director::getInstance();
    if (!director.getView()) {
        director.setView(engine::View::create("Pellora"));
    }
    director.getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                engine::ResolutionPolicy::FIXED_HEIGHT);
    // The layouts fit screens from 270 to 360 points across: a wider window shows the game
    // centred at 360 with the background art beside it, a narrower one the whole 270, smaller.
    director.getView()->setDesignWidthRange(kNarrowestDesignWidth, kWidestDesignWidth);
    director.setAnimationInterval(1.0 / 60.0);
    // Screens take the context when they are built, so it is set before the first scene.
    setContext(Context::create());
    PluginUtils::initialize();
    engine::Scene* splash = SplashLayer::scene();
    if (splash) {
        director.runWithScene(splash);
    }
    director.setDisplayStats(false);
    // Without a splash the window would stay empty: SplashLayer::scene has named the layout
    // and the resource root.
    return splash != nullptr;
}

void AppDelegate::enterBackground() {
    engine::Director::getInstance().stopAnimation();
}

void AppDelegate::enterForeground() {
    engine::Director::getInstance().startAnimation();
}

} // namespace pellora
