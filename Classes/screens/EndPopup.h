// The popup that closes every game: a won level, a lost level, the last level finished or an
// Endless game over. One layout ("EndPopup.layout") holds a panel per outcome; setState shows the
// one that fits. Next and Retry fire NewLevel once the popup has slid away; Rate asks for a
// store review and Share shares the game; both leave the popup open. It always shows the two
// stored Endless scores.
#pragma once

#include "Classes/screens/CustomDialog.h"
#include "Classes/screens/LayoutMembers.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
} // namespace engine

namespace pellora {

class EndPopup : public CustomDialog {
public:
    enum class State { Success = 0, Fail = 1, Finish = 2, Endless = 3 };

    // A popup without layout (members unbound); the layout loader makes it this way.
    static EndPopup* create();
    // The popup built from "EndPopup.layout"; null when the file does not give one (logged).
    static EndPopup* node();

    const char* getClassName() const override { return "EndPopup"; }
    std::string getLayoutFileName() override { return "EndPopup.layout"; }
    bool isHideTouchOut() override { return false; }

    // The level Next loads; Retry loads level − 1.
    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }

    // Shows the state's panel only and reports it ("EndPopup", "state | <name>"); any other
    // value hides every panel and reports nothing.
    void setState(const State& state);

    void onNextClicked(engine::Ref* sender, engine::Control::EventType event);
    void onRetryClicked(engine::Ref* sender, engine::Control::EventType event);
    void onRateClicked(engine::Ref* sender, engine::Control::EventType event);
    void onShareClicked(engine::Ref* sender, engine::Control::EventType event);

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    engine::Control::Handler onResolveControlSelector(engine::Ref* target,
                                                      const std::string& selector) override;
    // Wires every button to its handler exactly once, whatever the layout wired already.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Shows the stored Endless scores, in every state.
    void onEnter() override;
    // Fitted to the screen (fitToScreen), then shown.
    void internalShow(int zOrder) override;

    engine::Node* getSuccessNode() const { return successNode; }
    engine::Node* getFailNode() const { return failNode; }
    engine::Node* getFinishNode() const { return finishNode; }
    engine::Node* getEndlessNode() const { return endlessNode; }
    engine::Label* getBestLabel() const { return txtTheBest; }
    engine::Label* getYouLabel() const { return txtYou; }

protected:
    EndPopup() = default;
    // Narrower screens than the panel get it scaled down to fit, 5 points from each edge.
    void fitToScreen() override;

private:
    // Adds a hide-ended callback that fires NewLevel with the level, reports the action and
    // hides the popup; nothing once the popup is already leaving.
    void leaveWith(int nextLevel, const char* action);

    int level = 0;
    // Bound by the layout reader; nodes of the popup's own tree, not owned.
    engine::Node* successNode = nullptr;
    engine::Node* failNode = nullptr;
    engine::Node* finishNode = nullptr;
    engine::Node* endlessNode = nullptr;
    engine::ControlButton* btnRetrySuccess = nullptr;
    engine::ControlButton* btnNextSuccess = nullptr;
    engine::ControlButton* btnRateSuccess = nullptr;
    engine::ControlButton* btnRetryFail = nullptr;
    engine::ControlButton* btnShareFinish = nullptr;
    engine::ControlButton* btnNextFinish = nullptr;
    engine::ControlButton* btnRateFinish = nullptr;
    engine::ControlButton* btnShareEndless = nullptr;
    engine::ControlButton* btnRetryEndless = nullptr;
    engine::ControlButton* btnRateEndless = nullptr;
    engine::Label* txtTheBest = nullptr;
    engine::Label* txtYou = nullptr;
    LayoutMembers _members;
};

} // namespace pellora
