// A renderer that draws nothing and keeps a copy of the last frame's draw list.
#pragma once

#include "engine/platform/RenderSink.h"
#include "engine/scene/DrawList.h"

#include <cstdint>

namespace platform_headless {

class DrawListCapture : public engine::RenderSink {
public:
    void render(const engine::DrawList& list) override {
        _last = list;
        ++_framesRendered;
    }
    const engine::DrawList& last() const { return _last; }
    uint64_t framesRendered() const { return _framesRendered; }

private:
    engine::DrawList _last;
    uint64_t _framesRendered = 0;
};

} // namespace platform_headless
