// The game scene of Level mode: the built-in levels one after another from the stored current
// level. A shot that empties the board wins (the popup comes once the last egg has left);
// the board model's failure sequence loses. The ceiling comes down one row after every eight
// shots, and the top bar shakes two shots and one shot before. Every third loss of a level
// offers to skip it for a rewarded video.
#pragma once

#include "Classes/gameplay/MainGame.h"
#include "Classes/services/AdsBase.h"

namespace engine {
class Scene;
}

namespace pellora {

class CustomDialog;
class EndPopup;

class MainGame::Level : public MainGame {
public:
    // Board size of Level mode.
    static constexpr int kRows = 12;
    static constexpr int kColumns = 8;

    // A new engine scene holding the Level scene built from "MainGame-Level.layout"; null when
    // the layout does not give one (logged).
    static engine::Scene* scene();
    // A Level scene after its creation step (the layout loader's factory); autoreleased.
    static Level* create();
    const char* getClassName() const override { return "MainGame-Level"; }

    void hookEggMatrixtoLevel() override;
    // Starts the level (level 1 past the last level or below the first), stores it as the
    // current level and lays out its board.
    void resetLevel(int level) override;
    int getModeType() override { return 0; }
    void fixTopPositionBar() override;

    // The scene's listeners, then the Level listeners; the pause button takes the menu
    // button's place.
    void onEnter() override;

    // What the result of the skip offer's video does: a watched video closes the question
    // and, once it has closed, fires SkipLevel; any other result only closes it. The callback
    // holds the question and acts on the first result only, however often one comes.
    static AdsBase::VideoCallback skipVideoResult(CustomDialog* question);

protected:
    Level() = default;
    bool init() override;

private:
    void warningShake(int shots);
    void onLevelClear();
    // Runs every 0.1 s after a win until the last falling egg has left the board.
    void checkClearFinished();
    void onLevelFailShown();
    // The question after the failure popup has shown: a video for the next level.
    static void offerSkip(EndPopup* failurePopup);
    // Fills the cell store with empty entries for columns 0–7 and rows 0–13.
    void emptyCellStore();
};

} // namespace pellora
