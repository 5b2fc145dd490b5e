// A short message over the game at the bottom of the screen, wrapped within its width, gone
// after its time; it takes no input and stops nothing.
#pragma once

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

protected:
    Toast() = default;

private:
    void setUp(const std::string& message);

    std::string _message;
};

} // namespace plugins
