// The browser's RenderSink: turns the draw list into quads in drawing-buffer pixels, each with
// its texture, texture corners and colour, and hands them to WebGL (pellora-web.js), which
// draws runs of quads of one texture in one call.
//
// The canvas keeps its pixels from frame to frame (preserveDrawingBuffer), so, as in the
// desktop window, upright quads and text lines land on whole pixels and are compared by the
// pixels they cover (engine/scene/PixelSnap.h): only the regions where the frame's pixels
// differ from the last frame's are cleared and drawn again (engine::DamageTracker), and a frame
// where none differ is not drawn at all. The breathing thrower redraws when it reaches the next
// pixel, not every frame.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/PixelMapping.h"
#include "engine/math/PixelRect.h"
#include "engine/platform/RenderSink.h"
#include "engine/scene/DamageTracker.h"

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
    // Adds a quad of design-point corners; an upright one lands on whole pixels when snap is
    // set (the pixels it covers go to _lastQuadPixels, and _lastQuadSnapped says so).
    void addQuad(int texture, const engine::Vec2 corners[4], const float uv[8],
                 const float color[4], bool snap);
    int texture(const std::string& path);

    engine::RefPtr<engine::View> _view;
    engine::PixelMapping _mapping;
    std::vector<float> _quads;
    // This frame's items as the damage tracker compares them (snapped quads by their pixels)
    // and the pixels each covers; the elements are assigned frame after frame, so they keep
    // their buffers.
    std::vector<engine::DrawItem> _compared;
    std::vector<engine::PixelRect> _itemBounds;
    engine::PixelRect _bounds; // of the item being added
    bool _lastQuadSnapped = false;
    engine::PixelRect _lastQuadPixels;
    engine::DamageTracker _damage;
    std::vector<int> _regions; // x, y, width, height of each region to draw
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
