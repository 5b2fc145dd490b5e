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

// Stores node as T when it is one, else none; false for a node of another kind.
template <typename T>
bool bindMember(engine::Node* node, T*& member) {
    member = dynamic_cast<T*>(node);
    return member != nullptr;
}

const char* const kMessageMember = "pLabelMessage";
const char* const kYesMember = "pCBtnYes";
const char* const kNoMember = "pCBtnNo";

} // namespace

QuestionPopup* QuestionPopup::create() {
    return engine::autoreleased(new QuestionPopup(), [](QuestionPopup& popup) { popup.init(); });
}

QuestionPopup* QuestionPopup::node() {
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
    if (_labelMessage) {
        _labelMessage->setString(text);
    }
}

std::string QuestionPopup::getMessage() {
    return _labelMessage ? _labelMessage->getString() : std::string();
}

void QuestionPopup::addAction(Result result, Action action) {
    _actions[result] = std::move(action);
}

void QuestionPopup::onClicked(engine::Ref* sender, engine::Control::EventType /*event*/) {
    getAudio()->playSound(SoundId::Click);
    const auto answer = _buttonAnswers.find(sender);
    const Result result = answer == _buttonAnswers.end() ? Result::Yes : answer->second;
    const auto found = _actions.find(result);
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
    bool rightKind = false;
    if (memberName == kMessageMember) {
        rightKind = bindMember(node, _labelMessage);
    } else if (memberName == kYesMember) {
        rightKind = bindMember(node, _btnYes);
    } else if (memberName == kNoMember) {
        rightKind = bindMember(node, _btnNo);
    } else {
        return false;
    }
    if (!rightKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    _offeredMembers.insert(memberName);
    return true;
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
    for (const char* member : {kMessageMember, kYesMember, kNoMember}) {
        if (!_offeredMembers.count(member)) {
            engine::logError("layout", "%s: member \"%s\" is missing; the popup goes without it",
                             getLayoutFileName().c_str(), member);
        }
    }
    _buttonAnswers.clear();
    if (_btnYes) {
        _buttonAnswers[_btnYes] = Result::Yes;
    }
    if (_btnNo) {
        _buttonAnswers[_btnNo] = Result::No;
    }
    CustomDialog::onNodeLoaded(node, loader);
    AnalyticHandler::getInstance()->logScreen("QuestionPopup");
    const auto clicked = engine::Control::handler(this, &QuestionPopup::onClicked);
    for (engine::ControlButton* button : {_btnYes, _btnNo}) {
        if (button) {
            button->removeTargetWithActionForControlEvents(
                this, clicked, engine::Control::EventType::TOUCH_UP_INSIDE);
            button->addTargetWithActionForControlEvents(
                this, clicked, engine::Control::EventType::TOUCH_UP_INSIDE);
        }
    }
}

} // namespace pellora
