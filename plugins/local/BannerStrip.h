// The simulated banner: a strip the full width of the screen and overlay_style::kBannerHeight
// points high along its bottom edge, with the network's caption. It takes the touches on
// itself only; the game beneath runs on. A resized window lays it out again along the new
// bottom edge.
#pragma once

#include "engine/director/FrameFollower.h"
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

    void onEnter() override;
    void onExit() override;

protected:
    BannerStrip() = default;

private:
    void setUp(const std::string& caption);
    // The strip's size, place and caption for the screen as it is now.
    void layOut();

    std::string _caption;
    int _touchesTaken = 0;
    engine::FrameFollower _frameFollower;
};

} // namespace plugins
