// The browser's RenderSink: turns the draw list into quads in drawing-buffer pixels, each with
// its texture, texture corners and colour, and hands them to WebGL (pellora-web.js), which
// draws runs of quads of one texture in one call. A frame whose quads are the same as the last
// one's is not drawn at all: the canvas keeps showing it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/RenderSink.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class View;
struct DrawQuad;
struct DrawRect;
struct DrawLabel;
struct Vec2;
} // namespace engine

namespace platform_web {

class WebRenderer : public engine::RenderSink {
public:
    // texture id (-1: untextured), 4 corners x, y (pixels, y down), 4 texture corners u, v
    // (pixels of the picture; 0 to 1 for text), colour r, g, b, a (0 to 1)
    static constexpr int kFloatsPerQuad = 1 + 8 + 8 + 4;

    void setView(engine::View* view) { _view = view; }
    void render(const engine::DrawList& list) override;
    void prepareTextures(const std::vector<std::string>& files) override;

    // Frames drawn (changed) and frames skipped as unchanged, since the start.
    uint64_t framesDrawn() const { return _framesDrawn; }
    uint64_t framesSkipped() const { return _framesSkipped; }

private:
    void add(const engine::DrawQuad& quad);
    void add(const engine::DrawRect& rect);
    void add(const engine::DrawLabel& label);
    void addQuad(int texture, const engine::Vec2 corners[4], const float uv[8],
                 const float color[4]);
    int texture(const std::string& path);

    engine::RefPtr<engine::View> _view;
    float _scaleX = 1.0f, _scaleY = 1.0f, _originX = 0.0f, _bottomY = 0.0f;
    std::vector<float> _quads;
    std::vector<float> _shown; // the quads of the frame on the canvas
    std::map<std::string, int> _textures;
    struct Line {
        int texture;
        int width, height;  // pixels
        uint64_t lastFrame; // the last frame that drew it
    };
    std::map<std::tuple<std::string, std::string, int>, Line> _lines;
    uint64_t _frame = 0;
    uint64_t _framesDrawn = 0;
    uint64_t _framesSkipped = 0;
};

} // namespace platform_web
