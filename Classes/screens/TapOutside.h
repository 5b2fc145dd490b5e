// Whether a touch lands outside a popup: its location, taken into the space of the popup's
// parent (the dialog's container), falls outside the popup's bounding box. A popup without a
// parent is not on screen, so no touch is outside it.
#pragma once

namespace engine {
class Node;
class Touch;
} // namespace engine

namespace pellora {

bool isTapOutside(const engine::Node& popup, const engine::Touch& touch);

} // namespace pellora
