#include "app/headless/MonkeyInput.h"

#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGame.h"
#include "app/headless/InputRecord.h"
#include "engine/director/Director.h"
#include "engine/events/EventKeyboard.h"
#include "engine/math/Maths.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialogManager.h"
#include "testing/GameRunner.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace pellora::headless {
namespace {

using engine::Vec2;

// A player's pause between two actions (frames of 1/60 s), and the pause inside a burst.
constexpr int kPauseLeast = 6;
constexpr int kPauseMost = 90;
constexpr int kBurstPauseMost = 3;
// A hidden app comes back within this many frames.
constexpr int kHiddenMost = 240;
// Aimed shots: the usable directions lie between this angle and π minus it (radians, 0 is to
// the left); the finger rests 40 to 200 points from the egg and wavers up to 0.05 rad while it
// moves.
constexpr float kAimMargin = 0.2f;
constexpr float kPi = 3.14159265f;
constexpr int kAimReachLeast = 40;
constexpr int kAimReachMost = 200;
constexpr float kAimWaver = 0.05f;
// A shooter waiting for its next egg looks again within this many frames.
constexpr int kWaitMost = 10;

// The buttons that a touch could press now: visible, with visible parents, enabled.
void collectButtons(engine::Node& node, std::vector<engine::ControlButton*>& buttons) {
    // Leaving here also skips the children, so a visible button under a hidden parent is not
    // collected.
    if (!node.isVisible()) {
        return;
    }
    if (auto* button = dynamic_cast<engine::ControlButton*>(&node)) {
        // A disabled button is passed over, but its children are still searched below.
        if (button->isEnabled()) {
            buttons.push_back(button);
        }
    }
    for (engine::Node* child : node.getChildren()) {
        collectButtons(*child, buttons);
    }
}

// The game scene when it is on screen with no popup over it, or nullptr.
const MainGame* gameInFront() {
    const engine::Scene* running = engine::Director::getInstance().getRunningScene();
    if (!running || running->getChildren().empty() ||
        qv::QVDialogManager::getInstance()->getCurrentDialog()) {
        return nullptr;
    }
    return dynamic_cast<const MainGame*>(running->getChildren().front());
}

// The world position of the launcher's egg when a shot can be aimed now: no shot in flight and
// input not locked.
std::optional<Vec2> eggReadyToShoot(const MainGame& game) {
    const EggSprite* egg = game.getCurrentEgg();
    if (!egg || !egg->getParent() || game.getShooting() || game.getInputLocked()) {
        return std::nullopt;
    }
    return egg->getWorldPosition();
}

} // namespace

MonkeyInput::MonkeyInput(uint32_t seed) : _random(seed) {}

void MonkeyInput::restart(Style style) {
    _planned.clear();
    _nextPlan = 0;
    _burstLeft = 0;
    _hidden = false;
    _style = style;
}

// Both ends are included: between(5, 25) takes the draw modulo 21 and adds 5. high must not be
// below low; one less would make the divisor zero.
int MonkeyInput::between(int low, int high) {
    return low + static_cast<int>(_random() % static_cast<uint32_t>(high - low + 1));
}

Vec2 MonkeyInput::anywhere() {
    engine::Director& director = engine::Director::getInstance();
    const Vec2 origin = director.getVisibleOrigin();
    const engine::Size size = director.getVisibleSize();
    // A few points past each edge: fingers slip off the screen too.
    const float x = origin.x - 8.0f + (size.width + 16.0f) * unit();
    const float y = origin.y - 8.0f + (size.height + 16.0f) * unit();
    return {x, y};
}

// The two offsets are drawn apart, so the point falls in a square of side twice the reach, not in
// a circle.
Vec2 MonkeyInput::near(Vec2 point, float reach) {
    const float dx = reach * (static_cast<float>(between(-1000, 1000)) / 1000.0f);
    const float dy = reach * (static_cast<float>(between(-1000, 1000)) / 1000.0f);
    return point + Vec2(dx, dy);
}

void MonkeyInput::beforeFrame(testing::GameRunner& runner, uint64_t frame, InputRecord& record) {
    if (_planned.empty() && frame >= _nextPlan) {
        plan(frame);
    }
    // Gives whatever is due, so several inputs can fall in one frame; looking at the front is
    // enough because the queue is in frame order.
    while (!_planned.empty() && _planned.front().frame <= frame) {
        give(runner, _planned.front(), record);
        _planned.pop_front();
    }
}

void MonkeyInput::plan(uint64_t frame) {
    const bool shooter = _style == Style::Shooter;
    const MainGame* game = gameInFront();
    const std::optional<Vec2> egg = game ? eggReadyToShoot(*game) : std::nullopt;
    if (egg && chance(shooter ? 90 : 35)) {
        if (chance(25)) {
            planKeyShot(frame);
        } else if (chance(25)) {
            planPadShot(frame);
        } else {
            planAimedShot(frame, *egg);
        }
        return;
    }
    if (shooter && !egg) {
        // In the game it waits for the next egg; elsewhere it mostly taps through the popups
        // and menus between games.
        if (game) {
            _nextPlan = frame + static_cast<uint64_t>(chance(50) ? 1 : between(2, kWaitMost));
            return;
        }
        if (chance(80) && planButtonTap(frame)) {
            _nextPlan =
                _planned.back().frame + 1 + static_cast<uint64_t>(between(kPauseLeast, kPauseMost));
            return;
        }
    }
    const bool burst = _burstLeft > 0;
    if (burst) {
        --_burstLeft;
    } else if (chance(8)) {
        _burstLeft = between(5, 25);
    }
    planAnything(frame, burst);
}

void MonkeyInput::planAnything(uint64_t frame, bool burst) {
    const int roll = between(1, 100);
    if (roll <= 55) {
        // Drawn one after the other: the order of a call's arguments differs between compilers.
        const int touchId = chance(95) ? 0 : 1;
        const Vec2 from = anywhere();
        planGesture(frame, from, touchId);
    } else if (roll <= 75) {
        if (!planButtonTap(frame)) {
            planGesture(frame, anywhere(), 0);
        }
    } else if (roll <= 87) {
        // A lone phase, in or out of order.
        const Kind phases[] = {Kind::Began, Kind::Moved, Kind::Ended, Kind::Cancelled};
        _planned.push_back({frame, phases[between(0, 3)], between(0, 1), anywhere()});
    } else if (roll <= 91) {
        planKey(frame, engine::EventKeyboard::KeyCode::KEY_BACK);
    } else if (roll <= 95) {
        using Code = engine::EventKeyboard::KeyCode;
        static const Code keys[] = {Code::KEY_MENU,     Code::KEY_LEFT_ARROW, Code::KEY_RIGHT_ARROW,
                                    Code::KEY_UP_ARROW, Code::KEY_DOWN_ARROW, Code::KEY_SPACE,
                                    Code::KEY_TAB,      Code::KEY_P,          Code::KEY_ENTER};
        planKey(frame, keys[between(0, static_cast<int>(std::size(keys)) - 1)]);
    } else {
        _planned.push_back({frame, Kind::Hide, 0, {}});
        _planned.push_back(
            {frame + static_cast<uint64_t>(between(1, kHiddenMost)), Kind::Show, 0, {}});
    }
    const int pause = burst ? between(0, kBurstPauseMost) : between(kPauseLeast, kPauseMost);
    _nextPlan = _planned.back().frame + 1 + static_cast<uint64_t>(pause);
}

void MonkeyInput::planAimedShot(uint64_t frame, Vec2 egg) {
    ++_shotsAimed;
    const float theta = kAimMargin + (kPi - 2.0f * kAimMargin) * unit();
    const auto reach = static_cast<float>(between(kAimReachLeast, kAimReachMost));
    const auto fingerAt = [&](float angle) {
        return egg + Vec2(-engine::maths::cos(angle), engine::maths::sin(angle)) * reach;
    };
    _planned.push_back({frame, Kind::Began, 0, fingerAt(theta)});
    uint64_t when = frame;
    Vec2 at = fingerAt(theta);
    const int moves = between(0, 6);
    for (int move = 0; move < moves; ++move) {
        ++when;
        at = fingerAt(theta + kAimWaver * (2.0f * unit() - 1.0f));
        _planned.push_back({when, Kind::Moved, 0, at});
    }
    when += static_cast<uint64_t>(between(0, 2));
    _planned.push_back({when, chance(90) ? Kind::Ended : Kind::Cancelled, 0, at});
    // Now and then the next shot follows as soon as the next egg is there.
    const int pause = chance(30) ? between(0, 2) : between(kPauseLeast, kPauseMost);
    _nextPlan = when + 1 + static_cast<uint64_t>(pause);
}

void MonkeyInput::planKey(uint64_t frame, engine::EventKeyboard::KeyCode code) {
    _planned.push_back({frame, Kind::Key, 0, {}, {code, KeyPress::Phase::Tap}});
}

void MonkeyInput::planKeyShot(uint64_t frame) {
    using Code = engine::EventKeyboard::KeyCode;
    ++_shotsAimed;
    uint64_t when = frame;
    if (chance(15)) {
        planKey(when, chance(50) ? Code::KEY_DOWN_ARROW : Code::KEY_TAB);
        when += static_cast<uint64_t>(between(1, 30));
    }
    const Code turn = chance(50) ? Code::KEY_LEFT_ARROW : Code::KEY_RIGHT_ARROW;
    const int held = between(0, 90); // frames; 0: a tap
    if (held == 0) {
        planKey(when, turn);
    } else {
        _planned.push_back({when, Kind::Key, 0, {}, {turn, KeyPress::Phase::Down}});
        when += static_cast<uint64_t>(held);
        _planned.push_back({when, Kind::Key, 0, {}, {turn, KeyPress::Phase::Up}});
    }
    when += static_cast<uint64_t>(between(0, 3));
    planKey(when, chance(50) ? Code::KEY_UP_ARROW : Code::KEY_SPACE);
    const int pause = chance(30) ? between(0, 2) : between(kPauseLeast, kPauseMost);
    _nextPlan = when + 1 + static_cast<uint64_t>(pause);
}

void MonkeyInput::planPadShot(uint64_t frame) {
    using Code = engine::EventKeyboard::KeyCode;
    ++_shotsAimed;
    // The stick pushed somewhere (all the way, or a little, or even downwards) for a while,
    // A, then the stick let go.
    const float angle = 2.0f * kPi * unit();
    const float push = chance(60) ? 1.0f : unit();
    const Vec2 tilt(push * engine::maths::cos(angle), push * engine::maths::sin(angle));
    _planned.push_back({frame, Kind::Stick, 0, tilt});
    uint64_t when = frame + static_cast<uint64_t>(between(1, 40));
    planKey(when, chance(90) ? Code::KEY_PAD_A : Code::KEY_PAD_X);
    when += static_cast<uint64_t>(between(0, 3));
    _planned.push_back({when, Kind::Stick, 0, Vec2()});
    const int pause = chance(30) ? between(0, 2) : between(kPauseLeast, kPauseMost);
    _nextPlan = when + 1 + static_cast<uint64_t>(pause);
}

void MonkeyInput::planGesture(uint64_t frame, Vec2 from, int touchId) {
    _planned.push_back({frame, Kind::Began, touchId, from});
    Vec2 at = from;
    uint64_t when = frame;
    const int moves = between(0, 30);
    for (int move = 0; move < moves; ++move) {
        when += static_cast<uint64_t>(between(1, 2));
        // Steps from the previous point, so the finger wanders rather than jumping about its
        // start.
        at = near(at, 20.0f);
        _planned.push_back({when, Kind::Moved, touchId, at});
    }
    when += static_cast<uint64_t>(between(1, 3));
    // Lifts where the last move ended, at least one frame later. With no moves this is a plain tap
    // of one to three frames.
    _planned.push_back({when, chance(85) ? Kind::Ended : Kind::Cancelled, touchId, at});
}

bool MonkeyInput::planButtonTap(uint64_t frame) {
    std::vector<engine::ControlButton*> buttons;
    engine::Director& director = engine::Director::getInstance();
    if (engine::Scene* running = director.getRunningScene()) {
        collectButtons(*running, buttons);
    }
    // The overlay lies outside the running scene's tree, so its buttons are gathered separately.
    collectButtons(*director.getOverlay(), buttons);
    if (buttons.empty()) {
        return false;
    }
    const engine::ControlButton* button =
        buttons[static_cast<size_t>(between(0, static_cast<int>(buttons.size()) - 1))];
    const engine::Size size = button->getContentSize();
    // Only the point is kept in the plan, not the button, so the button may be gone by the time
    // the tap is given.
    const Vec2 centre = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    // Mostly a clean tap; now and then a finger held a while, or slipping off before it lifts.
    const uint64_t lift = frame + static_cast<uint64_t>(chance(80) ? 1 : between(2, 40));
    _planned.push_back({frame, Kind::Began, 0, centre});
    if (chance(10)) {
        // Often falls in the same frame as the lift; the order in the queue keeps the move ahead
        // of it.
        _planned.push_back({lift, Kind::Moved, 0, near(centre, 60.0f)});
    }
    _planned.push_back({lift + (chance(10) ? 1 : 0), Kind::Ended, 0, centre});
    return true;
}

void MonkeyInput::give(testing::GameRunner& runner, const Input& input, InputRecord& record) {
    // A hidden app gets no touches or keys; only coming back.
    if (_hidden && input.kind != Kind::Show) {
        return;
    }
    ++_inputsGiven;
    switch (input.kind) {
    case Kind::Began:
        runner.touchBegan(input.point, input.touchId);
        record.touch(input.frame, "began", input.touchId, input.point);
        break;
    case Kind::Moved:
        runner.touchMoved(input.point, input.touchId);
        record.touch(input.frame, "moved", input.touchId, input.point);
        break;
    case Kind::Ended:
        runner.touchEnded(input.point, input.touchId);
        record.touch(input.frame, "ended", input.touchId, input.point);
        break;
    case Kind::Cancelled:
        runner.touchCancelled(input.point, input.touchId);
        record.touch(input.frame, "cancelled", input.touchId, input.point);
        break;
    case Kind::Stick:
        runner.stick(input.point);
        record.stick(input.frame, input.point);
        break;
    case Kind::Key:
        giveKeyPress(runner, input.key);
        record.key(input.frame, input.key);
        break;
    case Kind::Hide:
        _hidden = true;
        runner.enterBackground();
        record.background(input.frame, true);
        break;
    case Kind::Show:
        _hidden = false;
        runner.enterForeground();
        record.background(input.frame, false);
        break;
    }
}

} // namespace pellora::headless
