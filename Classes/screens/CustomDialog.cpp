#include "Classes/screens/CustomDialog.h"

#include "Classes/screens/TapOutside.h"
#include "Classes/services/Audio.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/layout/LayoutPlacement.h"

namespace pellora {

CustomDialog::CustomDialog() = default;

CustomDialog::~CustomDialog() = default;

bool CustomDialog::onAssignMember(engine::Ref* /*target*/, const std::string& /*memberName*/,
                                  engine::Node* /*node*/) {
    return false;
}

engine::LayoutSelectorResolver::MenuHandler
CustomDialog::onResolveMenuItemSelector(engine::Ref* /*target*/, const std::string& /*selector*/) {
    return {};
}

engine::Control::Handler CustomDialog::onResolveControlSelector(engine::Ref* /*target*/,
                                                                const std::string& /*selector*/) {
    return {};
}

void CustomDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {}

void CustomDialog::updateState(float /*dt*/) {}

// Virtual, so a subclass can supply another Audio; EndPopup plays its clicks through it.
Audio* CustomDialog::getAudio() {
    return Audio::getInstance();
}

void CustomDialog::addEventListener(engine::EventListener* listener) {
    _attachedListeners.add(listener);
}

void CustomDialog::onEnter() {
    QVDialog::onEnter();
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _touchListener.get(), this);
    _focusRing.attach(this);
    _frameFollower.attach([this] { relayout(); });
}

void CustomDialog::relayout() {
    engine::Node* container = useContainer() ? getParent() : nullptr;
    if (container) {
        // The container is as large as the screen, the shade in it covers the window, and the
        // popup moves with the screen's centre: a slide on its way moves with it, so it ends at
        // the centre as well.
        const engine::Size screen = engine::Director::getInstance().getWinSize();
        const engine::Size before = container->getContentSize();
        container->setContentSize(screen);
        fitShadeToFrame();
        setPosition(getPosition() + engine::Vec2((screen.width - before.width) / 2,
                                                 (screen.height - before.height) / 2));
    }
    engine::relayoutTree(*this, engine::Director::getInstance().getVisibleSize());
    fitToScreen();
}

void CustomDialog::onExit() {
    QVDialog::onExit();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance().getEventDispatcher();
    if (_touchListener) {
        dispatcher->removeEventListener(_touchListener.get());
        _touchListener = nullptr;
    }
    _attachedListeners.removeAll();
    _focusRing.detach();
    _frameFollower.detach();
}

bool CustomDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Inside the popup the touch is left to its own buttons.
    if (!isHideTouchOut() || !isTapOutside(*this, *touch)) {
        return false;
    }
    hide();
    return true;
}

} // namespace pellora
