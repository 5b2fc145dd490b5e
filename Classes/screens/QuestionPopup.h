// The game's yes/no dialog: a message and two buttons. Each answer runs the action attached
// to it, which receives the popup and decides whether to hide it; the popup never closes by
// itself and ignores taps outside it.
#pragma once

#include "Classes/screens/CustomDialog.h"
#include "Classes/screens/LayoutMembers.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class ControlButton;
class Label;
} // namespace engine

namespace pellora {

class QuestionPopup : public CustomDialog {
public:
    enum class Result { Yes = 0, No = 1 };
    using Action = std::function<void(CustomDialog* popup)>;

    // A popup without layout (members unbound); the layout loader makes it this way.
    static QuestionPopup* create();
    // The popup built from its layout file; null when the file does not give one.
    static QuestionPopup* node();

    const char* getClassName() const override { return "QuestionPopup"; }
    std::string getLayoutFileName() override { return "QuestionPopup.layout"; }
    bool isHideTouchOut() override { return false; }

    virtual void setMessage(const std::string& text);
    virtual std::string getMessage();

    // Attaches the action to the answer, replacing one attached before.
    void addAction(Result result, Action action);

    // Both buttons: the click sound, then the action of the pressed button's answer (a
    // control that is neither button counts as yes), if one is attached.
    void onClicked(engine::Ref* sender, engine::Control::EventType event);

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    engine::Control::Handler onResolveControlSelector(engine::Ref* target,
                                                      const std::string& selector) override;
    // Records the buttons' answers, reports the screen view and wires onClicked to each
    // button exactly once, whatever the layout wired already.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Label* getMessageLabel() const { return _labelMessage; }
    engine::ControlButton* getYesButton() const { return _btnYes; }
    engine::ControlButton* getNoButton() const { return _btnNo; }

protected:
    QuestionPopup() = default;
    bool init() override;

private:
    // Bound by the layout reader; nodes of the popup's own tree, not owned.
    engine::Label* _labelMessage = nullptr;
    engine::ControlButton* _btnYes = nullptr;
    engine::ControlButton* _btnNo = nullptr;
    std::map<Result, Action> _actions;
    std::map<const engine::Ref*, Result> _buttonAnswers;
    LayoutMembers _members;
};

} // namespace pellora
