/*
 * Runs a dialog that closes itself on a tap outside. The closing flag links the parts: hide() sets
 * it, show() and onEnter() clear it, and the touch callback claims no touch while it is set. The
 * touch listener lives from onEnter() to onExit(), which also drops the listeners attached by the
 * game.
 */
#include "Classes/screens/DialogBase.h"

#include "Classes/screens/TapOutside.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace pellora {

DialogBase* DialogBase::create() {
    return engine::autoreleased(new DialogBase(), [](DialogBase& dialog) { dialog.init(); });
}

DialogBase::DialogBase() = default;

DialogBase::~DialogBase() = default;

void DialogBase::show(int zOrder) {
    _closing = false;
    QVDialog::show(zOrder);
}

void DialogBase::hide() {
    // Set before the base starts hiding, so a touch that arrives during the slide out already
    // finds the dialog closing.
    _closing = true;
    QVDialog::hide();
}

bool DialogBase::closeWhenTouchOut() {
    return true;
}

void DialogBase::addEventListener(engine::EventListener* listener) {
    _attachedListeners.add(listener);
}

void DialogBase::onEnter() {
    QVDialog::onEnter();
    // Cleared here as well, so a dialog that enters the scene without show() still reacts to taps.
    _closing = false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Swallowing concerns only touches that onTouchBegan claims; a tap inside returns false there
    // and goes on to the dialog's own buttons.
    _touchListener->setSwallowTouches(true);
    // Without the outside rule the listener is kept but never registered.
    if (closeWhenTouchOut()) {
        _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        _touchListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
        _touchListener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
        _touchListener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
        engine::Director::getInstance()
            .getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    }
}

void DialogBase::onExit() {
    QVDialog::onExit();
    _attachedListeners.removeAll();
    if (_touchListener) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(
            _touchListener.get());
        _touchListener = nullptr;
    }
}

bool DialogBase::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (_closing || !isTapOutside(*this, *touch)) {
        return false;
    }
    hide();
    return true;
}

} // namespace pellora
