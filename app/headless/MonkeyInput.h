// The monkey's hands: seeded random input at a player's pace, with bursts of quick input now and
// then. Touches anywhere on the screen (a gesture that begins, moves a while and ends or is
// cancelled, or a lone phase out of order), taps on the buttons it finds on the screen, the
// game's keys (back and menu, the turn, shot and swap keys, P, Tab and Enter, a pad's A and X,
// held for a while or tapped), the app hidden and shown again, and, whenever an egg waits in the
// launcher, shots aimed at a random angle, by finger, by the keys or by a pad's stick (now and
// then fired the moment the next egg is there). A
// shooter's launch plays on as a player bent on the board does: it shoots whenever it can, taps
// the buttons between games and hardly ever quits, so it plays long runs of levels. One seed
// gives one sequence of choices; every input given is written to the run's record.
#pragma once

#include "app/headless/KeyPress.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <deque>
#include <random>

namespace pellora::testing {
class GameRunner;
}

namespace pellora::headless {

class InputRecord;

class MonkeyInput {
public:
    // How a launch plays: the whole mix, or a shooter's long run.
    enum class Style { Wanderer, Shooter };

    explicit MonkeyInput(uint32_t seed);

    // Gives the runner what is due before the next frame; `frame` is the number of frames the
    // launch has run. Plans the next action once the last one is done and its pause is over.
    void beforeFrame(testing::GameRunner& runner, uint64_t frame, InputRecord& record);
    // A new launch, played in that style: nothing planned is carried over (the seed's sequence
    // goes on).
    void restart(Style style);
    // A number from the monkey's own sequence (the game's random numbers are the engine's).
    uint32_t draw() { return _random(); }
    // A whole number from low to high, both included.
    int between(int low, int high);
    uint64_t inputsGiven() const { return _inputsGiven; }
    uint64_t shotsAimed() const { return _shotsAimed; }

private:
    enum class Kind { Began, Moved, Ended, Cancelled, Key, Stick, Hide, Show };
    struct Input {
        uint64_t frame;
        Kind kind;
        int touchId;
        engine::Vec2 point; // touches; Stick: the tilt
        KeyPress key{};     // Key
    };

    void plan(uint64_t frame);
    // The whole mix of inputs; a shooter plans it only now and then.
    void planAnything(uint64_t frame, bool burst);
    // A finger put down at a random angle from the launcher's egg (at `egg`, world points),
    // moved a little and lifted: a shot, unless the game refuses the touch.
    void planAimedShot(uint64_t frame, engine::Vec2 egg);
    // The aim turned by a turn key (held a while, or tapped), now and then a swap key, then a
    // shot key.
    void planKeyShot(uint64_t frame);
    // A pad's stick pushed a while, then A (now and then X), then let go.
    void planPadShot(uint64_t frame);
    // A key that is tapped, at that frame.
    void planKey(uint64_t frame, engine::EventKeyboard::KeyCode code);
    // A touch that begins, moves for a while and ends (or is cancelled).
    void planGesture(uint64_t frame, engine::Vec2 from, int touchId);
    // A tap on one of the buttons on screen; false when none is.
    bool planButtonTap(uint64_t frame);
    void give(testing::GameRunner& runner, const Input& input, InputRecord& record);
    engine::Vec2 anywhere();
    engine::Vec2 near(engine::Vec2 point, float reach);
    // A number from 0 up to (not including) 1.
    float unit() { return static_cast<float>(draw() % 10000) / 10000.0f; }
    bool chance(int percent) { return between(1, 100) <= percent; }

    std::mt19937 _random;
    std::deque<Input> _planned;
    uint64_t _nextPlan = 0;
    int _burstLeft = 0;
    bool _hidden = false;
    Style _style = Style::Wanderer;
    uint64_t _inputsGiven = 0;
    uint64_t _shotsAimed = 0;
};

} // namespace pellora::headless
