/*
 * Builds a plain node for a layout entry and copies onto it the properties that the entry holds.
 * The node comes from createNode first, then readProperties fills it in, turning sizes and
 * positions given as fractions into points of the parent's size.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/base/Autoreleased.h"
#include "engine/layout/LayoutPlacement.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Each axis has its own unit: (0.5, 20) with fraction (true, false) in a 480 x 320 parent gives
// (240, 20).
Vec2 applyUnits(const Vec2& value, std::pair<bool, bool> fraction, const Size& parentSize) {
    return {fraction.first ? value.x * parentSize.width : value.x,
            fraction.second ? value.y * parentSize.height : value.y};
}

} // namespace

NodeLoader* NodeLoader::create() {
    return autoreleased(new NodeLoader());
}

Node* NodeLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return Node::create();
}

bool NodeLoader::readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                                LayoutReader& /*reader*/) {
    // Here and below, an empty optional skips the setter, so the node keeps the value it already
    // had.
    if (auto name = props.getString("name")) {
        node->setName(*name);
    }
    if (auto tag = props.getInt("tag")) {
        node->setTag(*tag);
    }
    if (auto z = props.getInt("z")) {
        node->setLocalZOrder(*z);
    }
    if (auto anchor = props.getPair("anchor")) {
        node->setAnchorPoint(*anchor);
    }
    // Size and position are declared outside their blocks because note() below takes them as
    // written, with their unit flags, not the computed points.
    std::optional<LayoutPlacement::Measure> size;
    if (auto pair = props.getPair("size")) {
        size = LayoutPlacement::Measure{*pair, props.getUnits("sizeUnit")};
        const Vec2 points = applyUnits(size->value, size->fraction, parentSize);
        node->setContentSize(Size(points.x, points.y));
    }
    std::optional<LayoutPlacement::Measure> position;
    if (auto pair = props.getPair("position")) {
        position = LayoutPlacement::Measure{*pair, props.getUnits("positionUnit")};
        node->setPosition(applyUnits(position->value, position->fraction, parentSize));
    }
    if (auto scale = props.getNumberOrPair("scale")) {
        node->setScale(scale->x, scale->y);
    }
    if (auto rotation = props.getFloat("rotation")) {
        node->setRotation(*rotation);
    }
    if (auto visible = props.getBool("visible")) {
        node->setVisible(*visible);
    }
    if (auto opacity = props.getInt("opacity")) {
        // Checked before the cast, which would wrap 256 to 0 and make the node invisible.
        if (*opacity >= 0 && *opacity <= 255) {
            node->setOpacity(static_cast<uint8_t>(*opacity));
        } else {
            props.complain("property \"opacity\" must be 0-255; ignored");
        }
    }
    if (auto color = props.getColor3("color")) {
        node->setColor(*color);
    }
    // An entry without a size or position passes an empty optional here.
    LayoutPlacement::note(*node, position, size);
    return true;
}

} // namespace engine
