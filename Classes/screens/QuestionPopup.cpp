/*
 * Asks the player a question and runs the action attached to the chosen answer. node() builds the
 * popup from its layout, during which onAssignMember binds the label and the buttons and
 * onNodeLoaded then maps each bound button to its answer and wires it to onClicked. The caller
 * sets the message and attaches actions afterwards. A tap goes from the sender through
 * _buttonAnswers to a Result, and from there through _actions to the function to run.
 */
#include "Classes/screens/QuestionPopup.h"

#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/LayoutHelper.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"

#include <utility>

namespace pellora {
namespace {

const char* const kMessageMember = "pLabelMessage";
const char* const kYesMember = "pCBtnYes";
const char* const kNoMember = "pCBtnNo";

} // namespace

QuestionPopup* QuestionPopup::create() {
    return engine::autoreleased(new QuestionPopup(), [](QuestionPopup& popup) { popup.init(); });
}

QuestionPopup* QuestionPopup::node() {
    // The cast turns a root of another class into null as well, so callers have one failure to
    // test for. Nothing is logged here.
    return dynamic_cast<QuestionPopup*>(
        LayoutHelper::getInstance()->openNode("QuestionPopup.layout"));
}

bool QuestionPopup::init() {
    if (!CustomDialog::init()) {
        return false;
    }
    _labelMessage = nullptr;
    _btnYes = nullptr;
    _btnNo = nullptr;
    return true;
}

void QuestionPopup::setMessage(const std::string& text) {
    // Without a label the text is dropped, not kept for later, and getMessage then gives an empty
    // string.
    if (_labelMessage) {
        _labelMessage->setString(text);
    }
}

std::string QuestionPopup::getMessage() {
    return _labelMessage ? _labelMessage->getString() : std::string();
}

void QuestionPopup::addAction(Result result, Action action) {
    // An empty Action may be stored too; it switches the answer's earlier action off, since
    // onClicked skips it.
    _actions[result] = std::move(action);
}

void QuestionPopup::onClicked(engine::Ref* sender, engine::Control::EventType /*event*/) {
    getAudio()->playSound(SoundId::Click);
    // The button is recognised by its address alone, so the map must hold the buttons of the
    // current layout.
    const auto answer = _buttonAnswers.find(sender);
    const Result result = answer == _buttonAnswers.end() ? Result::Yes : answer->second;
    const auto found = _actions.find(result);
    // Two cases end here: no action was ever attached, or the attached one is empty. Calling an
    // empty std::function would throw.
    if (found == _actions.end() || !found->second) {
        return;
    }
    // A copy, and the popup held, so an action may replace itself or hide the popup.
    const Action action = found->second;
    engine::RefPtr<QuestionPopup> keep(this);
    action(this);
}

bool QuestionPopup::onAssignMember(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) {
    if (target != this) {
        return false;
    }
    const LayoutMembers::Binding bound = _members.bindAs(
        memberName, node,
        {{kMessageMember, _labelMessage}, {kYesMember, _btnYes}, {kNoMember, _btnNo}});
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    return bound != LayoutMembers::Binding::NotAMember;
}

engine::Control::Handler QuestionPopup::onResolveControlSelector(engine::Ref* target,
                                                                 const std::string& selector) {
    if (target == this && selector == "onClicked") {
        return engine::Control::handler(this, &QuestionPopup::onClicked);
    }
    return {};
}

void QuestionPopup::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    // A member of the wrong kind was logged when it was offered; one never offered is
    // reported here. The popup works on without it.
    _members.reportMissing(getLayoutFileName(), {kMessageMember, kYesMember, kNoMember},
                           "the popup goes without it");
    // Emptied first so that addresses from an earlier load cannot be taken for buttons of this
    // one.
    _buttonAnswers.clear();
    // The tests keep a null key out of the map. With a missing No button stored under null, a call
    // with a null sender would count as No instead of falling back to Yes.
    if (_btnYes) {
        _buttonAnswers[_btnYes] = Result::Yes;
    }
    if (_btnNo) {
        _buttonAnswers[_btnNo] = Result::No;
    }
    CustomDialog::onNodeLoaded(node, loader);
    AnalyticHandler::getInstance()->logScreen("QuestionPopup");
    // One handler serves both buttons, which is why onClicked has to work out the answer from its
    // sender.
    const auto clicked = engine::Control::handler(this, &QuestionPopup::onClicked);
    for (engine::ControlButton* button : {_btnYes, _btnNo}) {
        if (button) {
            // Taking off what the layout may have wired prevents a double call, in which a single
            // tap would run the answer's action twice.
            button->removeTargetWithActionForControlEvents(
                this, clicked, engine::Control::EventType::TOUCH_UP_INSIDE);
            button->addTargetWithActionForControlEvents(
                this, clicked, engine::Control::EventType::TOUCH_UP_INSIDE);
        }
    }
}

} // namespace pellora
