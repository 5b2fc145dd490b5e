// Where a frame goes to be drawn: the backend's renderer receives the draw list of the
// running scene once per frame, after the scheduler has run.
#pragma once

#include <string>
#include <vector>

namespace engine {

class DrawList;

class RenderSink {
public:
    virtual ~RenderSink() = default;
    // The list is valid only during the call; copy what must outlive it.
    virtual void render(const DrawList& list) = 0;
    // The pictures (full paths) the game will draw from, named once at start-up before the
    // first scene is built: a renderer may start loading them all now (in the background), so
    // that no later screen waits for a picture while it is shown. A picture drawn before its
    // load has finished waits for it.
    virtual void prepareTextures(const std::vector<std::string>& /*files*/) {}
};

} // namespace engine
