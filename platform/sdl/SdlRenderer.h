// Draws the engine's draw list with SDL_RenderGeometry: every quad with its full transform,
// mapped from design points (y up) to pixels of the target (y down) through the view. Runs
// of consecutive items on one texture go out in one SDL_RenderGeometry call.
//
// The target keeps its pixels from frame to frame (a surface: offscreen, or the window's own),
// so a frame redraws only the regions where its items differ from the last frame's: each
// region is cleared and the items that reach into it are drawn again, clipped to it. A frame
// that changed nothing draws nothing. The items at the bottom of the list that stay the same
// frame after frame (the background, the board) are kept composed in one opaque picture of
// the target's size: a region starts as a plain copy of it, and only the items above are
// drawn again.
//
// In a window, quads that stand upright on the target have their edges on whole pixels (the
// scene's positions and scales stay exact: only what the window shows moves, by less than a
// pixel), so a sprite that moves or grows by a fraction of a pixel a frame (the Endless board
// sinking, the thrower breathing) is drawn again only when an edge reaches the next pixel; one
// shown at the size of its texture region goes out as a plain rectangle copy, the software
// renderer's fastest path.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/View.h"
#include "engine/math/PixelRect.h"
#include "engine/math/Vec2.h"
#include "engine/platform/RenderSink.h"
#include "engine/scene/DamageTracker.h"
#include "platform/sdl/SdlLabelTextures.h"
#include "platform/sdl/SdlTextureCache.h"

#include <SDL_render.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform_sdl {

class SdlFontCache;

class SdlRenderer : public engine::RenderSink {
public:
    // What the last frame cost, for tests and a frame-time readout.
    struct FrameStats {
        int geometryCalls = 0; // SDL_RenderGeometry calls
        int quads = 0;         // sprite quads, rectangles and label lines drawn
        int regions = 0;       // regions redrawn
        int64_t pixels = 0;    // pixels in them
    };

    SdlRenderer(SDL_Renderer* renderer, SdlFontCache& fonts);

    // The view whose frame is the render target; it maps design points to pixels.
    void setView(engine::View* view) { _view = view; }
    // Keep textures at the scale the view shows the art with (SdlTextureCache::setScale)
    // rather than at the art's own: a window does, to hold and blend fewer pixels; pictures
    // drawn offscreen keep every pixel of the art.
    void setTexturesAtShownScale(bool atShownScale) { _texturesAtShownScale = atShownScale; }
    // Upright quads land on whole pixels of the target (a window; pictures drawn offscreen
    // keep the exact positions).
    void setSnapToPixels(bool snap) { _snapToPixels = snap; }

    // Redraws the regions of the target where the list differs from the last one drawn; the
    // caller presents changedRegions().
    void render(const engine::DrawList& list) override;
    // The target lost its pixels (a new window surface): the next frame redraws all of it.
    void invalidate() { _damage.invalidate(); }
    // What the last frame changed on the target, in pixels (with the overlay, when drawn).
    const std::vector<SDL_Rect>& changedRegions() const { return _changed; }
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
    // One quad ready for the renderer: corners in pixels of the target (bottom-left,
    // bottom-right, top-right, top-left) with their normalised texture coordinates.
    struct Quad {
        SDL_Texture* texture = nullptr; // null: plain colour
        SDL_Vertex vertices[4];
        // Drawn as a plain copy of source (texture pixels) to target (pixels of the target).
        bool copy = false;
        SDL_Rect source;
        SDL_Rect target;
    };
    // The quads an item of the list turned into and the pixels they cover.
    struct ItemQuads {
        size_t first = 0;
        size_t end = 0;
        engine::PixelRect bounds;
    };

    // The scale textures are kept at for the view.
    float textureScale() const;
    // Reads the view's mapping for this frame; false when it differs from the last frame's.
    bool updateMapping();
    // Turns every item of the list into quads (_quads, _items).
    void buildQuads(const engine::DrawList& list);
    void addItem(const engine::DrawQuad& quad);
    void addItem(const engine::DrawRect& rect);
    void addItem(const engine::DrawLabel& label);
    void addQuad(SDL_Texture* texture, const engine::Vec2 corners[4], const SDL_FPoint uv[4],
                 SDL_Color color);
    // Puts the edges of the quad on whole pixels when it stands upright, and makes it a plain
    // copy when it is shown at its texture region's size; false (unchanged) when it is not
    // upright. pixels: the rectangle it covers now.
    bool snapToPixels(Quad& quad, engine::PixelRect& pixels) const;
    // Keeps, builds or drops the composed background for this frame's list.
    void updateBackground();
    // Draws the items [first, end) that reach into the region (null: everywhere).
    void drawItems(size_t first, size_t end, const engine::PixelRect* region);
    // Clears the region (or copies the background into it) and draws every item above that
    // reaches into it, clipped to it.
    void redraw(const SDL_Rect& region);
    // Hands one quad to the batch.
    void draw(const Quad& quad);
    void flush();
    // One upright quad of a width × height pixel texture as a scaled blit (the software
    // renderer).
    void copyUpright(SDL_Texture* texture, int width, int height, const SDL_FPoint xy[4],
                     const SDL_FPoint uv[4], SDL_Color color);
    SDL_FPoint toPixels(const engine::Vec2& design) const;

    SDL_Renderer* _renderer;
    bool _software = false; // SDL's software renderer, which needs one work-around
    bool _texturesAtShownScale = false;
    bool _snapToPixels = false;
    SdlTextureCache _textures;
    SdlLabelTextures _labels;
    engine::RefPtr<engine::View> _view;
    FrameStats _stats;
    uint64_t _framesRendered = 0;
    engine::DamageTracker _damage;
    std::vector<SDL_Rect> _changed;

    // This frame's items as quads.
    std::vector<Quad> _quads;
    std::vector<ItemQuads> _items;
    std::vector<engine::PixelRect> _itemBounds; // _items' bounds, as the damage tracker takes them
    // This frame's items as the damage tracker compares them: each snapped quad as the pixels
    // it covers, so that one moved or scaled by less than a pixel compares equal. Only while
    // snapping; the elements are assigned frame after frame, so they keep their buffers.
    std::vector<engine::DrawItem> _compared;
    bool _lastQuadSnapped = false; // set by addItem(DrawQuad)
    engine::PixelRect _lastQuadPixels;

    // The first _backgroundItems items of the list composed over black, in pixels of the
    // target; null while none is kept.
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    std::unique_ptr<SDL_Texture, TextureDeleter> _background;
    size_t _backgroundItems = 0;
    // Since when the start of the list has stayed the same: frames, and the fewest items
    // that stayed in them.
    int _steadyFrames = 0;
    size_t _steadyItems = 0;

    // The batch being collected: quads of one texture (null for plain colour).
    SDL_Texture* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;

    // Design point → pixel mapping of the current frame.
    engine::PixelMapping _mapping;
    int _targetWidth = 0; // pixels
    int _targetHeight = 0;
};

} // namespace platform_sdl
