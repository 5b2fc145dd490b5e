// Where the bot's touches go and how its frames run: straight to the headless runner
// (RunnerInput), or through a player that records every input and traces every frame.
#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>

namespace platform_headless {
class HeadlessRunner;
}

namespace pellora::bot {

class PlayerInput {
public:
    virtual ~PlayerInput() = default;
    virtual void touchBegan(const engine::Vec2& point) = 0;
    virtual void touchMoved(const engine::Vec2& point) = 0;
    virtual void touchEnded(const engine::Vec2& point) = 0;
    // Runs one frame; false when no more frames may run.
    virtual bool step() = 0;
    // Frames run so far.
    virtual uint64_t frame() const = 0;
};

class RunnerInput : public PlayerInput {
public:
    explicit RunnerInput(platform_headless::HeadlessRunner& runner) : _runner(runner) {}
    void touchBegan(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    bool step() override;
    uint64_t frame() const override;

private:
    platform_headless::HeadlessRunner& _runner;
};

} // namespace pellora::bot
