/*
 * Turns a layout entry into a Label. createNode makes an empty label, and readProperties then sets
 * what the entry names, leaving absent or mistyped properties as they were, before it hands over
 * to NodeLoader for the properties shared by all nodes.
 */
#include "engine/layout/LabelLoader.h"

#include "engine/base/Autoreleased.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Label.h"

namespace engine {

LabelLoader* LabelLoader::create() {
    return autoreleased(new LabelLoader());
}

Node* LabelLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return Label::create();
}

bool LabelLoader::readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                                 LayoutReader& reader) {
    auto* label = dynamic_cast<Label*>(node);
    // The node may come from another class's loader, so its type is checked; returning false makes
    // the reader skip the node and its children.
    if (!label) {
        props.complain(std::string("a label entry built a ") + node->getClassName() +
                       ", not a label; skipped");
        return false;
    }
    if (auto font = props.getString("font")) {
        label->setFontFile(*font);
    }
    if (auto size = props.getFloat("fontSize")) {
        label->setFontSize(*size);
    }
    if (auto color = props.getColor3("textColor")) {
        // The entry gives three components, so the text colour itself is always opaque.
        label->setTextColor(Color4B(color->r, color->g, color->b, 255));
    }
    if (auto align = props.getString("align")) {
        if (*align == "left") {
            label->setHorizontalAlignment(TextHAlignment::LEFT);
        } else if (*align == "center") {
            label->setHorizontalAlignment(TextHAlignment::CENTER);
        } else if (*align == "right") {
            label->setHorizontalAlignment(TextHAlignment::RIGHT);
        } else {
            props.complain("property \"align\" must be left, center or right; ignored");
        }
    }
    if (auto box = props.getPair("dimensions")) {
        label->setDimensions(box->x, box->y);
    }
    if (auto text = props.getString("text")) {
        label->setString(*text);
    }
    // The shared properties are read last, when the label already has its font, box and text, and
    // their result decides whether the node stays.
    return NodeLoader::readProperties(node, parentSize, props, reader);
}

} // namespace engine
