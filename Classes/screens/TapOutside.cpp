/*
 * A hit test that changes neither argument; it converts the touch through the parent because the
 * bounding box is measured in the parent's space.
 */
#include "Classes/screens/TapOutside.h"

#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace pellora {

bool isTapOutside(const engine::Node& popup, const engine::Touch& touch) {
    const engine::Node* parent = popup.getParent();
    if (!parent) {
        return false;
    }
    const engine::Vec2 point = parent->convertToNodeSpace(touch.getLocation());
    return !popup.getBoundingBox().containsPoint(point);
}

} // namespace pellora
