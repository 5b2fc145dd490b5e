/*
 * Keeps a title, a title colour and a background per control state and pushes those of the current
 * state into one label child and one sprite child. The look setters store a value and call
 * needsLayout(), which reads everything again, resizes the button and centres both children. The
 * touch handlers are registered in onEnter() and removed in onExit(). They share _pushed, which
 * marks a touch that began on the button, and the highlight, which follows whether the finger is
 * inside, and they turn changes of the two into control events.
 */
#include "engine/scene/ControlButton.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kZoomWhileHighlighted = 1.1f;

// Gives end() only when neither the state nor NORMAL has an entry, so callers compare with end()
// before they dereference. With an entry for NORMAL alone, a lookup for the highlighted state
// yields the NORMAL one.
template <typename Map>
auto stateOrNormal(const Map& map, Control::State state) -> decltype(map.find(state)) {
    auto it = map.find(state);
    return it != map.end() ? it : map.find(Control::State::NORMAL);
}

} // namespace

ControlButton* ControlButton::create() {
    return create("", "", 12.0f, nullptr);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontFile,
                                     float fontSize) {
    return create(title, fontFile, fontSize, nullptr);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontFile,
                                     float fontSize, SpriteFrame* background) {
    return autoreleased(new ControlButton(), [&](ControlButton& button) {
        button.initWithTitle(title, fontFile, fontSize, background);
    });
}

ControlButton* ControlButton::create(SpriteFrame* background) {
    return create("", "", 12.0f, background);
}

// Scaling works about the anchor point, so the centred anchor makes the highlight zoom grow evenly
// to all sides. Cascading carries the button's colour and opacity on to the label and the sprite.
ControlButton::ControlButton() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool ControlButton::initWithTitle(const std::string& title, const std::string& fontFile,
                                  float fontSize, SpriteFrame* background) {
    _fontFile = fontFile;
    _fontSize = fontSize;
    _titles[State::NORMAL] = title;
    _titleColors[State::NORMAL] = Color3B::white();
    if (background) {
        _backgrounds[State::NORMAL] = background;
    }
    // The sprite is made before the label because needsLayout() tests only _titleLabel and then
    // uses both. It is made even without a background, since one may be set later.
    _background = Sprite::create();
    addChild(_background.get(), -1);
    _titleLabel = Label::create(title, fontFile, fontSize);
    _titleLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    addChild(_titleLabel.get(), 1);
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[state] = title;
    needsLayout();
}

const std::string& ControlButton::getTitleForState(State state) const {
    // The function returns a reference, so the fallback string has to outlive the call.
    static const std::string none;
    const auto it = stateOrNormal(_titles, state);
    return it != _titles.end() ? it->second : none;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    const auto it = stateOrNormal(_titleColors, state);
    return it != _titleColors.end() ? it->second : Color3B::white();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    if (frame) {
        _backgrounds[state] = frame;
    } else {
        // Removing the entry, rather than storing null, is what lets stateOrNormal() go on to
        // NORMAL. Once NORMAL itself is erased, states without an entry of their own show no
        // picture.
        _backgrounds.erase(state);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(const std::string& frameName, State state) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    SpriteFrame* frame = cache.getSpriteFrameByName(frameName);
    if (!frame) {
        if (cache.isFirstReportOfMissingFrame(frameName)) {
            logError("controls", "no sprite frame named %s; buttons asked to show it go without it",
                     frameName.c_str());
        }
        // Passing the null on would erase the state's present background instead of keeping it.
        return;
    }
    setBackgroundSpriteFrameForState(frame, state);
}

SpriteFrame* ControlButton::getBackgroundSpriteFrameForState(State state) const {
    const auto it = stateOrNormal(_backgrounds, state);
    return it != _backgrounds.end() ? it->second.get() : nullptr;
}

void ControlButton::setTitleFontFile(const std::string& fontFile) {
    _fontFile = fontFile;
    needsLayout();
}

void ControlButton::setTitleFontSize(float fontSize) {
    _fontSize = fontSize;
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    _marginH = horizontal;
    _marginV = vertical;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!_titleLabel) {
        return; // still being made
    }
    const State state = getState();
    // Font, size and string go in before the label is measured below, since each can change its
    // content size.
    _titleLabel->setFontFile(_fontFile);
    _titleLabel->setFontSize(_fontSize);
    _titleLabel->setString(getTitleForState(state));
    _titleLabel->setColor(getTitleColorForState(state));

    SpriteFrame* frame = getBackgroundSpriteFrameForState(state);
    _background->setVisible(frame != nullptr);
    if (frame) {
        _background->setSpriteFrame(frame);
    }

    Size size = _preferredSize;
    // The preferred size counts only when both sides are positive, so 200 × 0 is treated as unset.
    // Without a background, a title measuring 80 × 20 then gives 128 × 44 with the default
    // margins, and an empty title gives 0 × 0.
    if (size.width <= 0 || size.height <= 0) {
        const Size& text = _titleLabel->getContentSize();
        const Size withMargins(text.width + 2 * _marginH, text.height + 2 * _marginV);
        size = frame ? frame->getOriginalSize()
                     : (getTitleForState(state).empty() ? Size() : withMargins);
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    _titleLabel->setPosition(centre);
    _background->setPosition(centre);
    if (frame) {
        const Size& picture = frame->getOriginalSize();
        // Each axis is stretched separately: a 50 × 40 frame on a 100 × 60 button gets the scales
        // 2 and 1.5. A frame side of zero keeps scale 1, which avoids a division by zero.
        _background->setScale(picture.width > 0 ? size.width / picture.width : 1.0f,
                              picture.height > 0 ? size.height / picture.height : 1.0f);
    }
}

void ControlButton::setHighlighted(bool highlighted) {
    // Without this test a repeated highlight would save the zoomed scale as the resting one: 1.0
    // would grow to 1.1 and then 1.21, and the release would stop at 1.1.
    if (highlighted == isHighlighted()) {
        return;
    }
    if (_zoomOnTouchDown) {
        if (highlighted) {
            // The resting scale is saved, not divided out later, so a button at 0.8 goes to 0.88
            // and returns to exactly 0.8. A scale set during the highlight is replaced on release.
            _scaleBeforeZoom = getScale();
            setScale(_scaleBeforeZoom * kZoomWhileHighlighted);
        } else {
            setScale(_scaleBeforeZoom);
        }
    }
    Control::setHighlighted(highlighted);
}

// --- Touches -----------------------------------------------------------------------------

void ControlButton::onEnter() {
    Control::onEnter();
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callbacks hold a bare this, so the listener must not outlast the button; onExit() takes
    // it away.
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                         this);
    _touchListener = listener;
}

void ControlButton::onExit() {
    if (_touchListener) {
        Director::getInstance().getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener = nullptr;
    }
    // A button removed in mid-touch loses its highlight and zoom here without a control event. The
    // cleared flag makes the handlers ignore whatever is left of that touch.
    if (_pushed) {
        _pushed = false;
        setHighlighted(false);
    }
    Control::onExit();
}

bool ControlButton::onTouchBegan(Touch* touch) {
    if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) {
        return false;
    }
    // Flag and highlight are set before the event goes out, so its handlers see the button as
    // pushed.
    _pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
    if (!_pushed || !isEnabled()) {
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight still tells where the finger was at the last move, and inside tells where it
    // is now. A change gives DRAG_ENTER or DRAG_EXIT, no change gives DRAG_INSIDE or DRAG_OUTSIDE.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch) {
    if (!_pushed) {
        return;
    }
    // The press is closed before the event is sent, so handlers find a released button and the
    // inside test runs after the zoom has been undone.
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*) {
    if (!_pushed) {
        return;
    }
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

} // namespace engine
