// The splash screen: artwork, a 2.5 s wait, then the edition's first screen.
#include "Classes/screens/SplashLayer.h"

#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/screens/CoverBackground.h"
#include "Classes/screens/MainMenu.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/LayoutHelper.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

// Shows a layout-built picture, waits, then moves on to the scene chosen by CURRENT_ITEM_TYPE.
// scene() opens the layout and wraps the resulting layer, while onAssignMember binds the sprite
// that fitToScreen sizes. Entering the scene starts a timed action, and its callback builds the
// next scene and hands it to the director.
const char* const kBackgroundMember = "background";

} // namespace

engine::Scene* SplashLayer::scene() {
    // The cast gives null both when nothing was loaded and when the layout's root is another kind
    // of node, so one check covers both.
    auto* splash = dynamic_cast<SplashLayer*>(LayoutHelper::getInstance()->openNode(kLayoutFile));
    if (!splash) {
        engine::logError("splash", "%s under %s gives no splash screen", kLayoutFile,
                         engine::FileUtils::getInstance().getResourceRoot().c_str());
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(splash);
    return scene;
}

SplashLayer* SplashLayer::create() {
    return engine::autoreleased(new SplashLayer(),
                                [](SplashLayer& splash) { return splash.init(); });
}

void SplashLayer::displaySplash() {
    // The callback captures this without retaining it, so the layer must still exist when the
    // delay ends.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kSplashSeconds),
                                  engine::CallFunc::create([this] { loadGameDataFinnish(); })}));
}

void SplashLayer::loadGameDataFinnish() {
    engine::Scene* next = sceneAfterSplash(CURRENT_ITEM_TYPE);
    // Checked before the director is touched, so a failed build never replaces the running scene
    // with null.
    if (!next) {
        engine::logError("splash", "the screen after the splash cannot be built; the splash "
                                   "stays");
        return;
    }
    engine::Director::getInstance().replaceScene(next);
}

engine::Scene* SplashLayer::sceneAfterSplash(int32_t itemType) {
    if (itemType == 0) {
        return MainGame::Level::scene();
    }
    return MainMenu::scene(false);
}

void SplashLayer::onEnter() {
    BaseLayer::onEnter();
    displaySplash();
}

void SplashLayer::fitToScreen() {
    coverVisibleArea(_background);
}

bool SplashLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                 engine::Node* node) {
    // Members addressed to another target are declined, leaving _background untouched.
    if (target != this) {
        return false;
    }
    const LayoutMembers::Binding bound =
        _members.bindAs(memberName, node, {{kBackgroundMember, _background}});
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    // A node of the wrong kind still counts as handled: the name is known here, so the result is
    // true although an error was logged.
    return bound != LayoutMembers::Binding::NotAMember;
}

void SplashLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    _members.reportMissing(kLayoutFile, {kBackgroundMember});
}

} // namespace pellora
