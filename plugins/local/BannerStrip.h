// The simulated banner: a strip the full width of the screen and overlay_style::kBannerHeight
// points high along its bottom edge, with the network's caption. It takes the touches on
// itself only; the game beneath runs on.
#pragma once

#include "engine/scene/LayerColor.h"

#include <string>

namespace plugins {

class BannerStrip : public engine::LayerColor {
public:
    static BannerStrip* create(const std::string& caption);
    const char* getClassName() const override { return "BannerStrip"; }
    std::string describeContent() const override { return _caption; }

    // Touches taken by the strip so far (they never reach the game).
    int touchesTaken() const { return _touchesTaken; }

protected:
    BannerStrip() = default;

private:
    void setUp(const std::string& caption);

    std::string _caption;
    int _touchesTaken = 0;
};

} // namespace plugins
