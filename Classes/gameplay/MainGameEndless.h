// The game scene of Endless mode. The field never ends: it sinks ever faster, and each time it
// has sunk a whole row a new row enters at the top, behind the cover. Removed eggs score; the
// game is lost when the lowest egg sinks below the line. Twice a game, when the field is close
// to the line and a rewarded video is ready, the up button offers to push the field back up
// for the video.
//
// A frame, before the scene's own step (flight, board tick): the drift moves the board node;
// each whole row it has moved takes a row in (or, while a push-up lifts the field, lets the
// top row out) so that nothing jumps on screen; then the game-over test and, once a second,
// the up button's poll.
#pragma once

#include "Classes/gameplay/EndlessCellPositions.h"
#include "Classes/gameplay/EndlessDrift.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/level/LevelGrid.h"

namespace engine {
class Scene;
}

namespace pellora {

class CustomDialog;

class MainGame::Endless : public MainGame {
public:
    // Board size of Endless mode, and the rows a new game starts with (three quarters).
    static constexpr int kRows = 18;
    static constexpr int kColumns = 8;
    static constexpr int kStartRows = kRows * 3 / 4;
    // Push-ups the player may buy in one game.
    static constexpr int kPushUpsPerGame = 2;

    // A new engine scene holding the Endless scene built from "MainGame-Endless.layout"; null
    // when the layout does not give one (logged), and the caller keeps its own scene.
    static engine::Scene* scene();
    // An Endless scene after its creation step (the layout loader's factory); autoreleased.
    static Endless* create();
    const char* getClassName() const override { return "MainGame-Endless"; }

    // The data of a new game: score, drift and push-ups back to their start, the stored current
    // score 0, the board node back at (0, 0), an empty cell store and 13 rows from the source.
    void reset();
    // Starts a new game; the level number is ignored.
    void resetLevel(int level) override;
    // The level grid becomes 8 empty columns of 18 rows.
    void clearAndResize();
    // Lays the level grid out as eggs on rows 0–17 and empties every cell of rows 0–18.
    void hookEggMatrixtoLevel() override;
    // Takes row (8 egg kinds) in as row 0 of the level grid. Animated, the field also moves
    // down one row on the board: every egg one row lower, the cells with it, and the new
    // row's eggs in row 0. A row of the wrong length is logged and changes nothing.
    void addNewRow(const EndlessRow& row, bool animate);
    // Lets the top row out: its eggs leave the screen and the board's counts, and the field
    // moves up one row. The level grid keeps the row, so it comes back when the field sinks.
    void removeLastRow();
    // The cell's centre in "boardItems"' space for the current stagger, from this scene's
    // board; (0, 0) for a cell off the tables.
    engine::Vec2 getEggPosition(int column, int row) override;
    int getLastRowIndex() override { return lastRowIndex; }
    // The top bar stops and goes back to (0, 0).
    void fixTopPositionBar() override;
    // The push-up offer: "watch a video to push them up?".
    void onUpClicked(engine::Ref* sender, engine::Control::EventType event) override;
    int getModeType() override { return 1; }

    // The scene's listeners, then the result popup, the score, the push-up and the cleared
    // board.
    void onEnter() override;
    // The drift, the rows it brings and takes, the game-over test and the up button's poll;
    // then the scene's frame step.
    void update(float dt) override;

    // Read-only views for the scripted player, tools and tests.
    int getScore() const { return score; }
    int getPushUpsLeft() const { return pushUpsLeft; }
    const EndlessDrift& getDrift() const { return drift; }
    // Puts the field in another drift state, as after minutes of play (benchmarks, tools).
    void setDrift(const EndlessDrift& state) { drift = state; }
    engine::ControlButton* getUpButton() const { return btnUp; }
    // World y of the bottom of the lowest row, as the last frame's game-over test saw it.
    float getEggBottom() const { return eggBottom; }
    // World y of the bottom line.
    float getLineY() const;

protected:
    Endless() = default;
    bool init() override;

private:
    // Points of the removed eggs: the score, the stored scores, the leaderboard and the label.
    void addScore(int points);
    // The result popup of a lost game.
    void showResult();
    // Starts the two-second push of a watched video.
    void pushUp();
    // Yes to the offer: one push-up used; the video, if one is ready, decides the rest.
    void acceptPushUp(CustomDialog* question);
    // Moves the board's rows with the drift until it is within one row of 0.
    void applyRowShifts();
    // The lowest egg below the line, with input unlocked, loses the game.
    void testGameOver();
    void pollUpButton();
    void showUpButton();
    void hideUpButton();
    // After a board was cleared the thrower's hand stayed empty; a row has entered, so there
    // are eggs to throw again.
    void reloadAfterClearedBoard();

    // Points of the current game.
    int32_t score = 0;
    // scrollSpeed, scrollAcceleration, pushTimer and scrollOffset of the sinking field.
    EndlessDrift drift;
    // Push-ups the player may still buy in this game.
    int32_t pushUpsLeft = 0;
    // This scene's cell centres, rebuilt when the board rectangle changes.
    EndlessCellPositions positions;
    float eggBottom = 0.0f;
};

} // namespace pellora
