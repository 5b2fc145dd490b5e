// A short message over the game at the bottom of the screen, wrapped within its width, gone
// after its time; it takes no input and stops nothing. A new design size lays it out again at
// that size.
#pragma once

#include "engine/director/FrameFollower.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace plugins {

class Toast : public engine::LayerColor {
public:
    static constexpr float kSeconds = 2.5f;

    // Puts the message on the overlay (in place of one showing) for kSeconds.
    static Toast* show(const std::string& message);
    const char* getClassName() const override { return "Toast"; }
    std::string describeContent() const override { return _message; }
    void onEnter() override;
    void onExit() override;

protected:
    Toast() = default;

private:
    void setUp(const std::string& message);
    // The message wrapped within the visible width, at the bottom of the screen.
    void layOut();

    std::string _message;
    engine::FrameFollower _frameFollower;
};

} // namespace plugins
