// A flat button of the service simulations: a coloured box with a centred title that calls its
// action when a touch that began on it ends on it. It swallows the touches it claims.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/LayerColor.h"

#include <functional>
#include <string>

namespace plugins {

class OverlayButton : public engine::LayerColor {
public:
    // width × overlay_style::kButtonHeight points; the position is its bottom-left corner.
    static OverlayButton* create(const std::string& title, float width,
                                 const engine::Color4B& color, std::function<void()> action);
    const char* getClassName() const override { return "OverlayButton"; }
    std::string describeContent() const override { return _title; }

protected:
    OverlayButton() = default;

private:
    void setUp(const std::string& title, float width, const engine::Color4B& color,
               std::function<void()> action);
    bool contains(const engine::Vec2& worldPoint) const;

    std::string _title;
    std::function<void()> _action;
};

} // namespace plugins
