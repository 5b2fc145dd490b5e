/*
 * Builds a label whose own box is the whole block, so that its alignment centres the text in the
 * block.
 */
#include "plugins/local/CentredCaption.h"

#include "engine/scene/Label.h"
#include "plugins/local/OverlayStyle.h"

namespace plugins {

engine::Label* centredCaption(const std::string& text, float textSize, const engine::Size& block,
                              const engine::Color4B& colour) {
    engine::Label* label =
        engine::Label::create(text, overlay_style::kFont, textSize, block,
                              engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setTextColor(colour);
    // With a centre anchor the same position would shift the text left and down by half the block.
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    label->setPosition(0.0f, 0.0f);
    return label;
}

} // namespace plugins
