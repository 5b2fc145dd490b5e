/*
 * Remembers which parts of a node's place and size are fractions of its parent, and uses them to
 * lay a live tree out again at a new size. note() merges what successive layout entries say about
 * one node and stores the result on it. relayoutTree() later walks the tree from the root and
 * calls apply() on a node before going down to its children, so their fractions are taken of a
 * size the parent already has.
 */
#include "engine/layout/LayoutPlacement.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool anyFraction(const std::pair<bool, bool>& fraction) {
    return fraction.first || fraction.second;
}

void relayout(Node& node, const Size& parentSize, const Size& screenSize) {
    if (const LayoutPlacement* placement = LayoutPlacement::of(node)) {
        placement->apply(node, parentSize, screenSize);
    }
    // A text's size is measured at the pixels a point has: measured again, it is what a text
    // made now measures, before the nodes around it are placed by it.
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->setFontSize(label->getFontSize());
    }
    for (Node* child : node.getChildren()) {
        relayout(*child, node.getContentSize(), screenSize);
    }
}

} // namespace

void LayoutPlacement::note(Node& node, const std::optional<Measure>& position,
                           const std::optional<Measure>& size) {
    RefPtr<LayoutPlacement> placement(dynamic_cast<LayoutPlacement*>(node.getLayoutPlacement()));
    if (!placement) {
        placement = autoreleased(new LayoutPlacement());
    }
    const auto fractionOnly = [](const Measure& measure) -> std::optional<Measure> {
        if (!anyFraction(measure.fraction)) {
            return std::nullopt; // in points: the same at any size
        }
        return measure;
    };
    // A key left out keeps the earlier entry's value, but a key given in points clears an earlier
    // fraction: a root at fraction (0.5, 0.5) that is then included at (100, 20) points no longer
    // follows its parent.
    if (position) {
        placement->_position = fractionOnly(*position);
    }
    if (size) {
        placement->_size = fractionOnly(*size);
        placement->_sized = true;
    }
    // A layer is made as large as the screen unless an entry sizes it.
    placement->_fillsScreen = !placement->_sized && dynamic_cast<Layer*>(&node);
    placement->_scale = Vec2(node.getScaleX(), node.getScaleY());
    const bool keep = placement->_position || placement->_size || placement->_fillsScreen;
    node.setLayoutPlacement(keep ? placement.get() : nullptr);
}

const LayoutPlacement* LayoutPlacement::of(const Node& node) {
    return dynamic_cast<const LayoutPlacement*>(node.getLayoutPlacement());
}

void LayoutPlacement::apply(Node& node, const Size& parentSize, const Size& screenSize) const {
    if (_fillsScreen) {
        node.setContentSize(screenSize);
    }
    if (_size) {
        // Starting from the present size leaves an axis in points alone: with fraction (true,
        // false), value (0.5, 40) and a parent 800 wide, the width becomes 400 and the height
        // stays.
        Size size = node.getContentSize();
        if (_size->fraction.first) {
            size.width = _size->value.x * parentSize.width;
        }
        if (_size->fraction.second) {
            size.height = _size->value.y * parentSize.height;
        }
        node.setContentSize(size);
    }
    if (_position) {
        Vec2 position = node.getPosition();
        if (_position->fraction.first) {
            position.x = _position->value.x * parentSize.width;
        }
        if (_position->fraction.second) {
            position.y = _position->value.y * parentSize.height;
        }
        node.setPosition(position);
    }
}

void relayoutTree(Node& root, const Size& screenSize) {
    relayout(root, screenSize, screenSize);
}

} // namespace engine
