/*
 * Shows a modal screen over the game, as a full-screen ad or a dialog card, and keeps input from
 * what lies beneath. create stores the content, lays it out and registers the input listeners
 * once; open then freezes the game and adds the node to the overlay, and close undoes both. While
 * the modal is on stage, a change of design size rebuilds its children through layOut, carrying
 * over the current text. Button and back actions do not close it by themselves: the owner's
 * callbacks have to call close.
 */
#include "plugins/local/OverlayModal.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "plugins/local/OverlayButton.h"
#include "plugins/local/OverlayStyle.h"

#include <utility>

namespace plugins {

namespace style = overlay_style;

namespace {

// Above the banner strip, below toasts.
constexpr int kModalZOrder = 10;
constexpr float kDialogWidth = 250.0f;
constexpr float kCloseWidth = 84.0f;

engine::Label* makeLabel(const std::string& text, float size, float width,
                         engine::TextHAlignment alignment) {
    // Height 0 leaves the height to the wrapped text; layOut reads it back to size the card.
    engine::Label* label = engine::Label::create(text, style::kFont, size, engine::Size(width, 0),
                                                 alignment, engine::TextVAlignment::TOP);
    label->setTextColor(style::kText);
    // Anchored at the top middle, so a position gives the label's upper edge and longer text grows
    // downwards.
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    return label;
}

} // namespace

OverlayModal* OverlayModal::create(Kind kind, const std::string& title, const std::string& text,
                                   std::vector<Choice> choices, std::function<void()> onBack) {
    return engine::autoreleased(new OverlayModal(), [&](OverlayModal& modal) {
        modal.setUp(kind, title, text, std::move(choices), std::move(onBack));
    });
}

void OverlayModal::setUp(Kind kind, const std::string& title, const std::string& text,
                         std::vector<Choice> choices, std::function<void()> onBack) {
    // These fields come first because layOut reads the kind, title and choices.
    _kind = kind;
    _title = title;
    _choices = std::move(choices);
    _onBack = std::move(onBack);
    setName(title);
    layOut(text);
    takeInput();
}

// Rebuilds everything from the stored fields. The old text label is destroyed on the way, so the
// text passed in must be a copy, not the reference that getText returns. The input listeners
// belong to this node, not to its children, and stay in place.
void OverlayModal::layOut(const std::string& text) {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    removeAllChildren();
    setContentSize(visible);
    setPosition(origin);

    addChild(engine::LayerColor::create(style::kShade, visible.width, visible.height));
    const bool ad = _kind == Kind::FullScreenAd;
    const float width = ad ? visible.width : kDialogWidth;
    const float textWidth = width - 2 * style::kMargin;
    engine::Label* titleLabel =
        makeLabel(_title, style::kTitleSize, textWidth, engine::TextHAlignment::CENTER);
    _text = makeLabel(text, style::kTextSize, textWidth, engine::TextHAlignment::CENTER);

    if (ad) {
        addChild(engine::LayerColor::create(style::kAdBackground, visible.width, visible.height));
        titleLabel->setPosition(visible.width / 2, visible.height * 0.62f);
        _text->setPosition(visible.width / 2, visible.height * 0.62f - 34.0f);
        addChild(titleLabel);
        addChild(_text);
        // Buttons stack downwards from the top right corner. A button's position is its bottom
        // edge, so its height is taken off first: on a screen 320 high the first sits at 274 and
        // the second at 234.
        float top = visible.height - style::kMargin;
        for (const Choice& choice : _choices) {
            OverlayButton* button = OverlayButton::create(
                choice.title, kCloseWidth, choice.primary ? style::kButton : style::kQuietButton,
                choice.action);
            top -= style::kButtonHeight;
            button->setPosition(visible.width - kCloseWidth - style::kMargin, top);
            addChild(button);
            top -= style::kMargin / 2;
        }
    } else {
        const float textHeight =
            titleLabel->getContentSize().height + _text->getContentSize().height + style::kMargin;
        // One gap fewer than there are buttons: three take 3 * 40 - 6 = 114 points.
        const float buttonsHeight =
            _choices.size() * (style::kButtonHeight + style::kMargin / 2) - style::kMargin / 2;
        // Together with the margin in textHeight this adds 48 points: 12 go into the ribbon, 6
        // below it and 12 under the buttons, which leaves 18 between the text and the top button.
        const float height = textHeight + buttonsHeight + 3 * style::kMargin;
        const float edge = style::kCardEdgeWidth;
        engine::LayerColor* border =
            engine::LayerColor::create(style::kCardEdge, width + 2 * edge, height + 2 * edge);
        // The border is larger than the card by the edge on every side and is its parent, so the
        // card itself ends up centred: on a screen 480 wide the border starts at 112 and the card
        // at 115.
        border->setPosition((visible.width - width) / 2 - edge,
                            (visible.height - height) / 2 - edge);
        addChild(border);
        engine::LayerColor* panel = engine::LayerColor::create(style::kCard, width, height);
        panel->setPosition(edge, edge);
        border->addChild(panel);
        // The title on the ribbon across the card's top, the text below it in the card's ink.
        const float ribbonHeight = titleLabel->getContentSize().height + style::kMargin;
        engine::LayerColor* ribbon =
            engine::LayerColor::create(style::kRibbon, width, ribbonHeight);
        ribbon->setPosition(0, height - ribbonHeight);
        panel->addChild(ribbon);
        // Half a margin below the top centres the title, as the ribbon is one margin taller than
        // it.
        titleLabel->setPosition(width / 2, height - style::kMargin / 2);
        panel->addChild(titleLabel);
        // makeLabel colours text white for dark backgrounds, which would hardly show on the cream
        // card.
        _text->setTextColor(style::kCardEdge);
        _text->setPosition(width / 2, height - ribbonHeight - style::kMargin / 2);
        panel->addChild(_text);
        float bottom = style::kMargin;
        // Placed from the bottom up in reverse, so the first choice ends on top. Three buttons sit
        // at 12, 52 and 92.
        for (auto choice = _choices.rbegin(); choice != _choices.rend(); ++choice) {
            OverlayButton* button = OverlayButton::create(
                choice->title, textWidth, choice->primary ? style::kButton : style::kQuietButton,
                choice->action, choice->primary ? style::kPrimaryPill : style::kQuietPill);
            button->setPosition(style::kMargin, bottom);
            panel->addChild(button);
            bottom += style::kButtonHeight + style::kMargin / 2;
        }
    }
}

void OverlayModal::onEnter() {
    Node::onEnter();
    _frameFollower.attach([this] {
        const std::string text = getText(); // the label goes with the old layout
        layOut(text);
    });
}

void OverlayModal::onExit() {
    _frameFollower.detach();
    Node::onExit();
}

void OverlayModal::takeInput() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance().getEventDispatcher();
    // Below the buttons (drawn before them), so they see their touches first; every other
    // touch ends here.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = engine::EventListenerKeyboard::create();
    // Presses are swallowed too, so the game never sees half a keystroke; the back key acts on
    // release.
    keys->onKeyPressed = [](engine::EventKeyboard::KeyCode, engine::Event* event) {
        event->stopPropagation();
    };
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        event->stopPropagation();
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK && _onBack) {
            // The back action may close this modal and drop its last other reference, so the node
            // and a copy of the function are held until the call returns.
            engine::RefPtr<OverlayModal> keep(this);
            const std::function<void()> onBack = _onBack;
            onBack();
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void OverlayModal::open() {
    // A repeated open is ignored, which keeps freeze and thaw paired and the node from being added
    // twice.
    if (_open) {
        return;
    }
    _open = true;
    _freeze.freeze();
    engine::Director::getInstance().getOverlay()->addChild(this, kModalZOrder);
}

void OverlayModal::close() {
    if (!_open) {
        return;
    }
    // Cleared before the removal, so a close called again from within it returns at once.
    _open = false;
    // Leaving the overlay may release the last other reference, and _freeze is still needed
    // afterwards.
    engine::RefPtr<OverlayModal> keep(this);
    removeFromParentAndCleanup(true);
    _freeze.thaw();
}

// Changes only the label: a dialog's card keeps the height worked out by the last layOut.
void OverlayModal::setText(const std::string& text) {
    _text->setString(text);
}

const std::string& OverlayModal::getText() const {
    return _text->getString();
}

} // namespace plugins
