// The rules of the game, each figure once with its unit and its reason: what the player may do
// and when, what the board does in answer, and what each mode offers. The game, the bot and the
// tests read them here.
#pragma once

#include <cmath>
#include <cstdint>

namespace pellora::rules {

// --- Touches and aiming ------------------------------------------------------------------
// A touch begin is refused while the last accepted one is at most this old (microseconds):
// 350 ms, so a double tap neither shoots twice nor swaps back at once.
constexpr int64_t kTouchIntervalMicroseconds = 349999;
// Aims closer than this to the horizontal are not shot (radians, on either side): an egg that
// flat would cross the board wall to wall for ever.
constexpr float kAimMargin = 0.2f;
// True for an aim angle (radians) that can be shot: margin < θ < π − margin, the upper bound
// taken in double precision from the single-precision margin.
inline bool isUsableAngle(float theta) {
    return theta > kAimMargin &&
           static_cast<double>(theta) < M_PI - static_cast<double>(kAimMargin);
}
// The usable range in whole degrees, kFirstAimDegree to 180 − kFirstAimDegree: the first whole
// degree above the margin (0.2 rad ≈ 11.5°).
constexpr int kFirstAimDegree = static_cast<int>(kAimMargin * 180.0 / M_PI) + 1;
constexpr int kLastAimDegree = 180 - kFirstAimDegree;

// --- The board's answer ------------------------------------------------------------------
// A shot that completes a group of this many eggs of one kind (or more) removes the group.
constexpr int kGroupSize = 3;
// The board works at most once per this many milliseconds (its falling, freeze and blinks).
constexpr int64_t kBoardTickMilliseconds = 30;
// Level mode: the ceiling comes down one row when the shots since its last step equal the
// board's column count C (every eighth shot on the Level board).
constexpr int shotsPerCeilingDrop(int columns) {
    return columns;
}
// Level mode: the top bar shakes this many shots and one shot before the ceiling comes down.
constexpr int kFirstWarningShots = 2;
// Endless mode: eggs whose centre lies this far above the top line or more join no group
// (points): they are still behind the cover.
constexpr float kHiddenAboveTop = 12.0f;

// --- Blink waves of a board at rest (microseconds) ---------------------------------------
// The first series waits 8–16 s; within a series the waves follow 1 s apart; after a series
// the board rests 6–10 s. A series is 2–4 sweeps over every column.
constexpr int kFirstBlinkWaitMin = 8000000;
constexpr int kFirstBlinkWaitMax = 16000000;
constexpr int kBlinkWaveGap = 1000000;
constexpr int kBlinkRestMin = 6000000;
constexpr int kBlinkRestMax = 10000000;
constexpr int kBlinkSweepsMin = 2;
constexpr int kBlinkSweepsMax = 4;

// --- What the modes offer ----------------------------------------------------------------
// Level mode: every third loss of a level offers to skip it for a rewarded video.
constexpr int kLossesPerSkipOffer = 3;
// Level mode: a win asks for a review instead of showing an interstitial when the stored win
// counter (wins plus one) is a multiple of this: one win in ten.
constexpr int kWinsPerReviewPrompt = 10;
// Endless mode, in points from the line to the bottom of the lowest row: the up button shows
// once the row comes within kOfferBelow of the line and hides once a push has lifted it more
// than kWithdrawAbove above it; the game is lost once it is kLossBelowLine below the line.
constexpr float kOfferBelow = 45.0f;
constexpr float kWithdrawAbove = 150.0f;
constexpr float kLossBelowLine = 9.0f;

} // namespace pellora::rules
