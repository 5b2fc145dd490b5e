// How the Endless field sinks: an acceleration that grows for the first 6.25 s, a speed that
// falls by it every frame without bound, and an offset of the board node that a push-up raises.
// The offset is kept within one row height (kRowHeightSingle) of 0: whenever it reaches a whole
// row, the scene takes a row in at the top (or lets the top row out) and the offset moves back by
// that row. All figures are single precision, as the frame step has them; at 60 frames a second the
// field sinks about 2 points a second after one minute and 21.5 after ten (a row every 1.2 s).
#pragma once

namespace pellora {

struct EndlessDrift {
    // Growth of the acceleration per second of play, and its cap (reached after 6.25 s).
    static constexpr float kAccelerationGrowth = 0.00008f;
    static constexpr float kMaxAcceleration = 0.0005f;
    // Points of offset per unit of speed and frame.
    static constexpr float kOffsetPerSpeed = 0.02f;
    // Seconds a push-up lasts; while it runs the time left is added to the offset every frame
    // (about 119 points in 120 frames).
    static constexpr float kPushSeconds = 2.0f;

    // What the offset asks of the board after a frame.
    enum class RowShift { None, Enter, Leave };

    // One frame of dt seconds: the acceleration grows (capped), the push runs down, the speed
    // falls by the acceleration and the offset moves by speed × 0.02 plus the push left.
    void advance(float dt);
    // Called until it answers None after every advance: Enter when the offset has sunk a whole
    // row (the offset rises by one row), Leave when it has risen one (it sinks by one row).
    // Without a row to let out (rowCanLeave false) the offset stays just below a row instead.
    RowShift takeRowShift(bool rowCanLeave);
    // Starts a push-up of kPushSeconds.
    void startPush() { pushTimer = kPushSeconds; }

    // Decreases every frame; negative once the game runs.
    float scrollSpeed = 0.0f;
    // How much scrollSpeed falls per frame.
    float scrollAcceleration = 0.0f;
    // Seconds left of a push-up.
    float pushTimer = 0.0f;
    // The board node's y offset (points), within one row height of 0 after takeRowShift.
    float scrollOffset = 0.0f;
};

} // namespace pellora
