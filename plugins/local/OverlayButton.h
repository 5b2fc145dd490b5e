// A button of the service simulations: a coloured box, or a picture of the game's art stretched
// over the box, with a centred title that calls its action when a touch that began on it ends
// on it. It swallows the touches it claims.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/LayerColor.h"

#include <functional>
#include <string>

namespace plugins {

class OverlayButton : public engine::LayerColor {
public:
    // width × overlay_style::kButtonHeight points; the position is its bottom-left corner.
    // picture: a sprite frame drawn over the box in place of its colour, when it is loaded.
    static OverlayButton* create(const std::string& title, float width,
                                 const engine::Color4B& color, std::function<void()> action,
                                 const char* picture = nullptr);
    const char* getClassName() const override { return "OverlayButton"; }
    std::string describeContent() const override { return _title; }

protected:
    OverlayButton() = default;

private:
    void setUp(const std::string& title, float width, const engine::Color4B& color,
               std::function<void()> action, const char* picture);
    bool contains(const engine::Vec2& worldPoint) const;

    std::string _title;
    std::function<void()> _action;
};

} // namespace plugins
