#include "Classes/screens/CustomDialog.h"

#include "Classes/screens/TapOutside.h"
#include "Classes/services/Audio.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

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
