// Where a frame goes to be drawn: the backend's renderer receives the draw list of the
// running scene once per frame, after the scheduler has run.
#pragma once

namespace engine {

class DrawList;

class RenderSink {
public:
    virtual ~RenderSink() = default;
    // The list is valid only during the call; copy what must outlive it.
    virtual void render(const DrawList& list) = 0;
};

} // namespace engine
