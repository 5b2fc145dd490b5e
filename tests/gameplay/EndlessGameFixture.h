// An Endless game on the game runner with the real layouts and art, the recording service
// fakes (a rewarded video ready or not as a test sets it) and the game events recorded in the
// order they are fired. Frames are counted from the scene's first frame step, so a time of play
// is frames / 60.
#pragma once

#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameEventLog.h"
#include "testing/GameRunner.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class QVDialog;
}

namespace gameplay_test {

class EndlessGameFixture : public ::testing::Test {
protected:
    // One egg laid on the board: cell and kind.
    struct LaidEgg {
        int column, row, kind;
    };

    ~EndlessGameFixture() override;

    // Opens the Endless scene and runs its first frame. Frame 640 × 960 (320 × 480 design)
    // unless another is given.
    void startGame(engine::Size framePixels = {640.0f, 960.0f});
    // The two halves of startGame: the runner, the fakes, the launch's context and the event
    // record; then the scene, run for its first frame (false when no scene could be made).
    void prepareGame(engine::Size framePixels = {640.0f, 960.0f});
    bool openScene();
    pellora::MainGame::Endless* game() const;
    pellora::testing::GameRunner& runner() const { return *_runner; }
    // Ends the game and its runner, so that another can start.
    void endGame();
    // Frame steps of the scene so far.
    int gameFrames() const { return _frames; }
    void step(int frames = 1);
    // Frames until the condition holds (at most `limit`); false when it never did.
    template <typename Condition>
    bool stepUntil(Condition condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            step();
        }
        return condition();
    }

    // Eggs of each kind in the cell store's rows 0 … lastRow.
    std::array<int, 8> eggsOnBoard(int lastRow = 18) const;
    // The kinds of the cell store's rows 0 … lastRow as text, a row a line, "." for no egg.
    std::string boardText(int lastRow) const;
    // Counts of the board model equal the eggs in rows 0–18, and every egg of the store is a
    // child of "boardItems" at its cell's position; the text says what is wrong, empty if
    // nothing.
    std::string boardFault() const;
    // Replaces the board with the given eggs, laid at their cells for the current stagger.
    void layBoard(const std::vector<LaidEgg>& eggs);
    // The current egg and the thrower's egg both become eggs of this kind.
    void loadKind(int kind);
    // Shoots the current egg straight up and steps until it has landed (at most 120 frames).
    void shootUp();
    // Waits for the up button and taps it.
    void tapUpButton();
    // Taps the yes or no button of the question on top.
    void answer(bool yes);

    // The events since the last call, space-separated, as NAME or NAME=payload.
    std::string takeEvents();
    // How many times the effect file was played since the start.
    int played(const std::string& file) const;
    // The topmost popup, or nullptr.
    qv::QVDialog* topDialog() const;
    void setVideoReady(bool ready);

    plugins::RecordingPlugins fakes;

private:
    std::unique_ptr<pellora::testing::GameRunner> _runner;
    engine::RefPtr<pellora::Context> _context;
    std::unique_ptr<pellora::testing::GameEventLog> _events;
    int _frames = 0;
};

} // namespace gameplay_test
