// Draws the engine's draw list with SDL_RenderGeometry: every quad with its full transform,
// mapped from design points (y up) to pixels of the target (y down) through the view. Runs
// of consecutive items on one texture go out in one SDL_RenderGeometry call.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/View.h"
#include "engine/math/Vec2.h"
#include "engine/platform/RenderSink.h"
#include "platform/sdl/SdlLabelTextures.h"
#include "platform/sdl/SdlTextureCache.h"

#include <SDL_render.h>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct DrawLabel;
struct DrawQuad;
struct DrawRect;
} // namespace engine

namespace platform_sdl {

class SdlFontCache;

class SdlRenderer : public engine::RenderSink {
public:
    // What the last frame cost, for tests and a frame-time readout.
    struct FrameStats {
        int geometryCalls = 0; // SDL_RenderGeometry calls
        int quads = 0;         // sprite quads, rectangles and label lines drawn
    };

    SdlRenderer(SDL_Renderer* renderer, SdlFontCache& fonts);

    // The view whose frame is the render target; it maps design points to pixels.
    void setView(engine::View* view) { _view = view; }

    // Clears the target and draws the list; the caller presents it.
    void render(const engine::DrawList& list) override;
    // Starts decoding the pictures in the background; each becomes a texture at the first
    // frame after its decode, or when it is first drawn.
    void prepareTextures(const std::vector<std::string>& files) override;
    // Draws lines of text over the frame at its lower-left corner, on a dark plate: the
    // frame-rate readout while the director's display stats are on.
    void drawOverlay(const std::vector<std::string>& lines);

    const FrameStats& lastFrameStats() const { return _stats; }
    // Frames drawn so far: tells a backend whether the director drew this frame.
    uint64_t framesRendered() const { return _framesRendered; }
    SdlTextureCache& textures() { return _textures; }
    SdlLabelTextures& labels() { return _labels; }

private:
    void drawQuad(const engine::DrawQuad& quad);
    void drawRect(const engine::DrawRect& rect);
    void drawLabel(const engine::DrawLabel& label);
    // Appends one quad: corners in design points (bottom-left, bottom-right, top-right,
    // top-left) with their normalised texture coordinates.
    void addQuad(SDL_Texture* texture, const engine::Vec2 corners[4], const SDL_FPoint uv[4],
                 SDL_Color color);
    void flush();
    // One upright quad of a width × height pixel texture as a scaled blit (the software
    // renderer).
    void copyUpright(SDL_Texture* texture, int width, int height, const SDL_FPoint xy[4],
                     const SDL_FPoint uv[4], SDL_Color color);
    SDL_FPoint toPixels(const engine::Vec2& design) const;

    SDL_Renderer* _renderer;
    bool _software = false; // SDL's software renderer, which needs one work-around
    SdlTextureCache _textures;
    SdlLabelTextures _labels;
    engine::RefPtr<engine::View> _view;
    FrameStats _stats;
    uint64_t _framesRendered = 0;

    // The batch being collected: quads of one texture (null for plain colour).
    SDL_Texture* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;

    // Design point → pixel mapping of the current frame.
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _originX = 0.0f; // pixels, left edge of the design in the target
    float _bottomY = 0.0f; // pixels, bottom edge of the design in the target
};

} // namespace platform_sdl
