// Full-screen artwork is drawn for the 320 × 480 design; a wider or taller visible area
// scales it up, evenly, until it covers the screen (edges beyond the screen are cut off).
#pragma once

namespace engine {
class Node;
}

namespace pellora {

// Scales background by max(visible width / its width, visible height / its height) when the
// visible area is larger along either axis; leaves it as it is otherwise, or when it is null.
void coverVisibleArea(engine::Node* background);

} // namespace pellora
