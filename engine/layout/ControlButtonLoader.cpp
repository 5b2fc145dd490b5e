#include "engine/layout/ControlButtonLoader.h"

#include "engine/base/Autoreleased.h"
#include "engine/layout/LayoutCallbacks.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

const std::pair<const char*, Control::State> kStates[] = {
    {"normal", Control::State::NORMAL},
    {"highlighted", Control::State::HIGHLIGHTED},
    {"disabled", Control::State::DISABLED},
    {"selected", Control::State::SELECTED},
};

// A button whose picture is missing and which has no title and no "size" would be 0 × 0 and
// could not be tapped: it keeps at least a fingertip's square, in points.
constexpr float kSmallestTapSize = 44.0f;

// What a button whose own picture is missing shows in its place: a plain grey plate, half
// see-through, so that the player still sees where to tap.
const Color4B kPlateWithoutPicture(64, 64, 64, 160);

// Reads one entry of "states"; true when it names a background frame the cache lacks. That
// picture is left out (the state then shows the normal picture, or none): the button stays.
bool readState(ControlButton& button, Control::State state, const LayoutProperties& entry) {
    bool pictureMissing = false;
    if (auto frameName = entry.getString("background")) {
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        if (SpriteFrame* frame = cache.getSpriteFrameByName(*frameName)) {
            button.setBackgroundSpriteFrameForState(frame, state);
        } else {
            pictureMissing = true;
            if (cache.isFirstReportOfMissingFrame(*frameName)) {
                entry.complain("button background \"" + *frameName +
                               "\" is not in the frame cache; buttons go without that picture");
            }
        }
    }
    if (auto title = entry.getString("title")) {
        button.setTitleForState(*title, state);
    }
    if (auto color = entry.getColor3("titleColor")) {
        button.setTitleColorForState(*color, state);
    }
    return pictureMissing;
}

} // namespace

ControlButtonLoader* ControlButtonLoader::create() {
    return autoreleased(new ControlButtonLoader());
}

Node* ControlButtonLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return ControlButton::create();
}

bool ControlButtonLoader::readProperties(Node* node, const Size& parentSize,
                                         const LayoutProperties& props, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button) {
        props.complain(std::string("a button entry built a ") + node->getClassName() +
                       ", not a button; skipped");
        return false;
    }
    if (auto font = props.getString("font")) {
        button->setTitleFontFile(*font);
    }
    if (auto size = props.getFloat("fontSize")) {
        button->setTitleFontSize(*size);
    }
    bool pictureMissing = false;
    if (const Value* states = props.raw("states")) {
        if (states->getType() != Value::Type::MAP) {
            props.complain("property \"states\" must be an object; ignored");
        } else {
            const ValueMap& entries = states->asValueMap();
            for (const auto& [name, state] : kStates) {
                auto it = entries.find(name);
                if (it == entries.end()) {
                    continue;
                }
                if (it->second.getType() != Value::Type::MAP) {
                    props.complain(std::string("button state \"") + name + "\" must be an object");
                    continue;
                }
                pictureMissing |= readState(
                    *button, state, LayoutProperties(it->second.asValueMap(), props.fileName()));
            }
        }
    }
    if (auto zoom = props.getBool("zoomOnTouchDown")) {
        button->setZoomOnTouchDown(*zoom);
    }
    if (auto enabled = props.getBool("enabled")) {
        button->setEnabled(*enabled);
    }
    if (auto selector = props.getString("selector")) {
        reader.requestSelector(button, *selector);
    }
    // A button sizes itself from its background and title; an explicit size wins, and must
    // be its preferred size, or the next change of state would size it afresh.
    if (!NodeLoader::readProperties(node, parentSize, props, reader)) {
        return false;
    }
    const bool hasPicture = button->getBackgroundSpriteFrameForState(Control::State::NORMAL);
    if (props.has("size")) {
        button->setPreferredSize(button->getContentSize());
    } else if (!hasPicture) {
        const Size& own = button->getContentSize();
        button->setPreferredSize(
            Size(std::max(own.width, kSmallestTapSize), std::max(own.height, kSmallestTapSize)));
    }
    if (pictureMissing && !hasPicture) {
        const Size& size = button->getPreferredSize();
        button->addChild(LayerColor::create(kPlateWithoutPicture, size.width, size.height), -2);
    }
    return true;
}

bool ControlButtonLoader::connectSelector(Node* node, Ref* root, const std::string& selector,
                                          LayoutSelectorResolver& resolver) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button) {
        return false;
    }
    Control::Handler handler = resolver.onResolveControlSelector(root, selector);
    if (!handler.callback) {
        return false;
    }
    button->addTargetWithActionForControlEvents(root, std::move(handler),
                                                Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

} // namespace engine
