// Scaling full-screen artwork to cover the visible area.
#include "Classes/screens/CoverBackground.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace pellora {

void coverVisibleArea(engine::Node* background) {
    if (!background) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Size art = background->getBoundingBox().size;
    // Guards the divisions below.
    if (art.width <= 0 || art.height <= 0) {
        return;
    }
    if (visible.width > art.width || visible.height > art.height) {
        // The larger ratio covers both axes: 320 × 480 art on a 400 × 480 area gets max(1.25, 1.0)
        // = 1.25 and becomes 400 × 600, with 120 points of height cut off.
        background->setScale(std::max(visible.width / art.width, visible.height / art.height));
    }
}

} // namespace pellora
