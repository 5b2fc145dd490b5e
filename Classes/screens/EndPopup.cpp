/*
 * Runs the popup shown when a game ends, from binding its layout to asking for the next game. The
 * layout's named nodes are bound to members first, because onNodeLoaded then wires the buttons
 * through those members. setState picks the panel, and the level set on the popup is what Next and
 * Retry count from. Both of these leave through leaveWith, which hides the popup and dispatches
 * NewLevel after the hide has ended, while Rate and Share act at once.
 */
#include "Classes/screens/EndPopup.h"

#include "Classes/screens/EditionShare.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/LayoutHelper.h"
#include "Classes/shell/StoredData.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"

#include <string>

namespace pellora {
namespace {

void report(const char* action) {
    AnalyticHandler::getInstance()->logEvent("EndPopup", action, "", 1);
}

} // namespace

EndPopup* EndPopup::create() {
    return engine::autoreleased(new EndPopup(), [](EndPopup& popup) { return popup.init(); });
}

EndPopup* EndPopup::node() {
    engine::Node* root = LayoutHelper::getInstance()->openNode("EndPopup.layout");
    auto* popup = dynamic_cast<EndPopup*>(root);
    // A null root skips this message and the cast of null gives null, so the caller must check the
    // result in either case.
    if (root && !popup) {
        engine::logError("layout", "EndPopup.layout: the root is a %s, not an EndPopup",
                         root->getClassName());
    }
    return popup;
}

void EndPopup::setState(const State& state) {
    // Hidden first, so that going from one state to another cannot leave two panels up.
    for (engine::Node* panel : {successNode, failNode, finishNode, endlessNode}) {
        if (panel) {
            panel->setVisible(false);
        }
    }
    engine::Node* shown = nullptr;
    const char* action = nullptr;
    switch (state) {
    case State::Success:
        shown = successNode;
        action = "state | Success";
        break;
    case State::Fail:
        shown = failNode;
        action = "state | Fail";
        break;
    case State::Finish:
        shown = finishNode;
        action = "state | Finish";
        break;
    case State::Endless:
        shown = endlessNode;
        action = "state | Endless";
        break;
    }
    // Tested on action and not on shown, so a state whose panel the layout did not bind is still
    // reported.
    if (!action) {
        return;
    }
    if (shown) {
        shown->setVisible(true);
    }
    report(action);
}

void EndPopup::leaveWith(int nextLevel, const char* action) {
    // The popup is on its way out: a double tap, or Retry after Next, would start a second game.
    if (isHiding()) {
        return;
    }
    getAudio()->playSound(SoundId::Click);
    // Added before hide(), so the callback is in place whenever the hide ends. It holds a copy of
    // the level, so a later setLevel does not change which game starts.
    addHideEndedCallback([nextLevel] { event::NewLevel.dispatch(nextLevel); }, 0);
    report(action);
    hide();
}

void EndPopup::onNextClicked(engine::Ref*, engine::Control::EventType) {
    leaveWith(level, "Next");
}

void EndPopup::onRetryClicked(engine::Ref*, engine::Control::EventType) {
    // With level at 8, Next asks for 8 and Retry for 7, so level must be set to the one after the
    // game just played.
    leaveWith(level - 1, "Retry");
}

void EndPopup::onRateClicked(engine::Ref*, engine::Control::EventType) {
    ReviewUtils::getInstance()->rate();
    report("Rate");
}

void EndPopup::onShareClicked(engine::Ref*, engine::Control::EventType) {
    getAudio()->playSound(SoundId::Click);
    report("Share");
    shareEdition(CURRENT_ITEM_TYPE);
}

bool EndPopup::onAssignMember(engine::Ref* target, const std::string& memberName,
                              engine::Node* node) {
    if (target != this) {
        return false;
    }
    const LayoutMembers::Binding bound = _members.bindAs(memberName, node,
                                                         {{"successNode", successNode},
                                                          {"failNode", failNode},
                                                          {"finishNode", finishNode},
                                                          {"endlessNode", endlessNode},
                                                          {"btnRetrySuccess", btnRetrySuccess},
                                                          {"btnNextSuccess", btnNextSuccess},
                                                          {"btnRateSuccess", btnRateSuccess},
                                                          {"btnRetryFail", btnRetryFail},
                                                          {"btnShareFinish", btnShareFinish},
                                                          {"btnNextFinish", btnNextFinish},
                                                          {"btnRateFinish", btnRateFinish},
                                                          {"btnShareEndless", btnShareEndless},
                                                          {"btnRetryEndless", btnRetryEndless},
                                                          {"btnRateEndless", btnRateEndless},
                                                          {"txtTheBest", txtTheBest},
                                                          {"txtYou", txtYou}});
    if (bound == LayoutMembers::Binding::NotAMember) {
        return false;
    }
    // A node of the wrong kind, or a null one, is logged and still answered with true, because the
    // name is the popup's own. False is kept for other targets and unknown names.
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    if (!node) {
        engine::logError("layout", "EndPopup.layout: member \"%s\" is bound to nothing",
                         memberName.c_str());
    }
    return true;
}

engine::Control::Handler EndPopup::onResolveControlSelector(engine::Ref* target,
                                                            const std::string& selector) {
    if (target != this) {
        return {};
    }
    // These strings must match the names used in the layout; an unknown one gives an empty
    // handler.
    if (selector == "onNextClicked") {
        return engine::Control::handler(this, &EndPopup::onNextClicked);
    }
    if (selector == "onRetryClicked") {
        return engine::Control::handler(this, &EndPopup::onRetryClicked);
    }
    if (selector == "onRateClicked") {
        return engine::Control::handler(this, &EndPopup::onRateClicked);
    }
    if (selector == "onShareClicked") {
        return engine::Control::handler(this, &EndPopup::onShareClicked);
    }
    return {};
}

void EndPopup::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    CustomDialog::onNodeLoaded(node, loader);
    const engine::Control::Handler next = engine::Control::handler(this, &EndPopup::onNextClicked);
    const engine::Control::Handler retry =
        engine::Control::handler(this, &EndPopup::onRetryClicked);
    const engine::Control::Handler rate = engine::Control::handler(this, &EndPopup::onRateClicked);
    const engine::Control::Handler share =
        engine::Control::handler(this, &EndPopup::onShareClicked);
    // Holds pointers to the handlers above, so those locals must last as long as the loop. A
    // button the layout left unbound is null and is passed over.
    const std::pair<engine::ControlButton*, const engine::Control::Handler*> wiring[] = {
        {btnRetrySuccess, &retry}, {btnNextSuccess, &next},   {btnRateSuccess, &rate},
        {btnRetryFail, &retry},    {btnShareFinish, &share},  {btnNextFinish, &next},
        {btnRateFinish, &rate},    {btnShareEndless, &share}, {btnRetryEndless, &retry},
        {btnRateEndless, &rate}};
    for (const auto& [button, handler] : wiring) {
        if (button) {
            // Removed before it is added, so a handler already wired through
            // onResolveControlSelector does not run twice for one tap. Share and Rate have no
            // guard against a repeat, as leaveWith has.
            button->removeTargetWithActionForControlEvents(
                this, *handler, engine::Control::EventType::TOUCH_UP_INSIDE);
            button->addTargetWithActionForControlEvents(
                this, *handler, engine::Control::EventType::TOUCH_UP_INSIDE);
        }
    }
}

void EndPopup::internalShow(int zOrder) {
    // Scaled before the base shows the popup, so it does not first appear at another size.
    fitToScreen();
    CustomDialog::internalShow(zOrder);
}

void EndPopup::fitToScreen() {
    // At least 5 points of the screen either side; the layout's own size where that fits.
    const float width = getContentSize().width;
    const float room = engine::Director::getInstance().getVisibleSize().width - 10.0f;
    // A layout 400 wide on a screen 320 wide has 310 of room and gets the scale 0.775; one 300
    // wide keeps 1. The scale is set outright, not multiplied into the present one, so running
    // again at a new size does not build on the last result. A width of zero gives 1 and is never
    // divided by.
    setScale(width > 0.0f && room < width ? room / width : 1.0f);
}

void EndPopup::onEnter() {
    CustomDialog::onEnter();
    // Read at each entry to the scene, so the scores must be stored before the popup is shown; one
    // stored later does not appear until the next entry.
    if (txtYou) {
        txtYou->setString(std::to_string(data::EndlessCurrentScore.get()));
    }
    if (txtTheBest) {
        txtTheBest->setString(std::to_string(data::EndlessHighScore.get()));
    }
}

} // namespace pellora
