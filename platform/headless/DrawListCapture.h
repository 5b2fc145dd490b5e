// A renderer that draws nothing and keeps a copy of the last frame's draw list, and the
// pictures it was asked to prepare.
#pragma once

#include "engine/platform/RenderSink.h"
#include "engine/scene/DrawList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform_headless {

class DrawListCapture : public engine::RenderSink {
public:
    void render(const engine::DrawList& list) override {
        _last = list;
        ++_framesRendered;
    }
    void prepareTextures(const std::vector<std::string>& files) override {
        _prepared.insert(_prepared.end(), files.begin(), files.end());
    }
    const engine::DrawList& last() const { return _last; }
    // Every picture named to prepareTextures, in order.
    const std::vector<std::string>& preparedTextures() const { return _prepared; }
    uint64_t framesRendered() const { return _framesRendered; }

private:
    engine::DrawList _last;
    std::vector<std::string> _prepared;
    uint64_t _framesRendered = 0;
};

} // namespace platform_headless
