// Full-screen artwork is drawn for the 320 × 480 design; a wider or taller visible area scales
// it up, evenly, until it covers the screen (edges beyond the screen are cut off). Where the
// window is wider than the design (a game shown centred in it), a second copy of the art behind
// it covers the whole window, so the art fills the sides too.
#pragma once

namespace engine {
class Node;
class Sprite;
struct Size;
} // namespace engine

namespace pellora {

// Scales background by max(visible width / its width, visible height / its height) when the
// visible area is larger along either axis; leaves it as it is otherwise, or when it is null.
// A node from a layout starts from the scale its layout gave it, so that fitting it again at
// another size gives what a start at that size gives. A sprite also gets the copy beside it
// (fillFrameBeside).
void coverVisibleArea(engine::Node* background);

// Puts the copy of the sprite's art behind it, covering the frame, and keeps it covering when
// the frame changes under the running screen; shown only while the frame is wider than the
// visible design.
void fillFrameBeside(engine::Sprite* background);

} // namespace pellora
