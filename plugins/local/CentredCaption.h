// The caption of a coloured block of the service simulations (the banner strip, a button): a
// label in the overlay font that fills the block from its lower-left corner with its text
// centred both ways.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Size.h"

#include <string>

namespace engine {
class Label;
}

namespace plugins {

// Autoreleased; `textSize` and `block` in design points.
engine::Label* centredCaption(const std::string& text, float textSize, const engine::Size& block,
                              const engine::Color4B& colour);

} // namespace plugins
