// Draws the engine's draw list with SDL_RenderGeometry, region by region.
#include "platform/sdl/SdlRenderer.h"

#include "engine/director/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/LabelLines.h"
#include "engine/scene/PixelSnap.h"
#include "platform/sdl/SdlFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace platform_sdl {

namespace {

SDL_Color toSdl(const engine::Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Two triangles per quad over corners 0..3 (bottom-left, bottom-right, top-right, top-left).
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The start of the list is composed into the background once it has stayed the same this
// long: an item that changes now and then (a button lit for a moment) does not make the
// background be built again and again.
constexpr int kSteadyFramesForBackground = 30;

// A quad this close to its texture region's size (pixels, along each side) is shown at that
// size, as a plain copy.
constexpr float kLargestCopyMismatch = 1.0f;

// Textures are kept at the pixels a point is shown with over those the art gives a point, in
// steps of a fortieth rounded up: a window dragged a little larger keeps its textures, and the
// common scales (three quarters, four fifths, a half) are steps, so that a sprite shown at its
// own size there is one texel a pixel and goes out as a plain copy.
constexpr float kTextureScaleSteps = 40.0f;
// What is left of a scale that lands on a step after float rounding (it is not rounded up).
constexpr float kTextureScaleSlack = 1e-3f;

// SDL's software renderer (2.26) draws a pair of triangles that forms an axis-aligned
// rectangle as one blit and then ignores a picture turned by 90° inside it. This tells such a
// quad: upright on the target, with the picture's axes exchanged.
bool isUprightWithTurnedPicture(const SDL_FPoint xy[4], const SDL_FPoint uv[4]) {
    const bool firstEdgeHorizontal = xy[0].y == xy[1].y && xy[1].x == xy[2].x;
    const bool firstEdgeVertical = xy[0].x == xy[1].x && xy[1].y == xy[2].y;
    if (!firstEdgeHorizontal && !firstEdgeVertical) {
        return false;
    }
    const bool pictureAlongU = uv[0].y == uv[1].y;
    return firstEdgeHorizontal != pictureAlongU;
}

// The same renderer's triangle filler loses precision in the texture coordinates of a large
// texture (a picture far right in a 2048-pixel atlas comes out shifted by hundreds of pixels),
// and it is also what SDL uses for a pair that forms a rectangle. On a texture beyond this
// size a quad that is upright on the target with its picture upright too is therefore copied
// as a scaled blit instead, which takes its source rectangle in whole pixels.
constexpr int kLargestExactTriangleTexture = 1024; // pixels along either side

bool isUprightWithUprightPicture(const SDL_FPoint xy[4], const SDL_FPoint uv[4]) {
    const bool firstEdgeHorizontal = xy[0].y == xy[1].y && xy[1].x == xy[2].x;
    const bool firstEdgeVertical = xy[0].x == xy[1].x && xy[1].y == xy[2].y;
    if (!firstEdgeHorizontal && !firstEdgeVertical) {
        return false;
    }
    const bool pictureAlongU = uv[0].y == uv[1].y;
    return firstEdgeHorizontal == pictureAlongU;
}

SDL_Rect toSdl(const engine::PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

engine::PixelRect boundsOf(const SDL_Vertex vertices[4]) {
    engine::Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = engine::Vec2(vertices[i].position.x, vertices[i].position.y);
    }
    return engine::pixelBounds(corners);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFontCache& fonts)
    : _renderer(renderer), _textures(renderer), _labels(renderer, fonts) {
    SDL_RendererInfo info;
    _software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_FPoint SdlRenderer::toPixels(const engine::Vec2& design) const {
    const engine::Vec2 pixels = _mapping.toPixels(design);
    return SDL_FPoint{pixels.x, pixels.y};
}

float SdlRenderer::textureScale() const {
    const float artScale = engine::Director::getInstance().getContentScaleFactor();
    if (!_texturesAtShownScale || !_view || artScale <= 0.0f) {
        return 1.0f;
    }
    const float shown = std::max(_view->getScaleX(), _view->getScaleY()) / artScale;
    return std::min(1.0f, std::ceil(shown * kTextureScaleSteps - kTextureScaleSlack) /
                              kTextureScaleSteps);
}

void SdlRenderer::prepareTextures(const std::vector<std::string>& files) {
    _textures.setScale(textureScale());
    _textures.preload(files);
}

bool SdlRenderer::updateMapping() {
    const engine::PixelMapping last = _mapping;
    SDL_GetRendererOutputSize(_renderer, &_targetWidth, &_targetHeight);
    if (_view) {
        _mapping = _view->getPixelMapping();
    } else {
        _mapping = engine::PixelMapping{1.0f, 1.0f, 0.0f, static_cast<float>(_targetHeight)};
    }
    return last == _mapping;
}

void SdlRenderer::render(const engine::DrawList& list) {
    _stats = FrameStats();
    _textures.adoptDecoded();
    if (!updateMapping()) {
        _damage.invalidate();
        _textures.setScale(textureScale());
    }
    buildQuads(list);
    _changed.clear();
    for (const engine::PixelRect& region : _damage.update(
             _snapToPixels ? _compared : list.items(), _itemBounds, _targetWidth, _targetHeight)) {
        _changed.push_back(toSdl(region));
    }
    updateBackground();
    for (const SDL_Rect& region : _changed) {
        redraw(region);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _labels.endFrame();
    ++_framesRendered;
}

void SdlRenderer::buildQuads(const engine::DrawList& list) {
    _quads.clear();
    _items.clear();
    _itemBounds.clear();
    if (_snapToPixels) {
        _compared.resize(list.size());
    }
    for (size_t index = 0; index < list.size(); ++index) {
        const engine::DrawItem& item = list.items()[index];
        ItemQuads quads;
        quads.first = _quads.size();
        _lastQuadSnapped = false;
        std::visit([this](const auto& drawn) { addItem(drawn); }, item);
        quads.end = _quads.size();
        if (_snapToPixels) {
            engine::DrawItem& compared = _compared[index];
            compared = item;
            if (_lastQuadSnapped) {
                engine::compareBySnappedPixels(std::get<engine::DrawQuad>(compared),
                                               _lastQuadPixels);
            }
        }
        for (size_t i = quads.first; i < quads.end; ++i) {
            quads.bounds = engine::unite(quads.bounds, boundsOf(_quads[i].vertices));
        }
        _items.push_back(quads);
        _itemBounds.push_back(quads.bounds);
    }
}

void SdlRenderer::updateBackground() {
    const size_t unchanged = _damage.unchangedItems();
    if (_background && unchanged < _backgroundItems) {
        _background.reset(); // an item inside it changed
    }
    _steadyItems = _steadyFrames == 0 ? unchanged : std::min(_steadyItems, unchanged);
    _steadyFrames = unchanged == 0 ? 0 : _steadyFrames + 1;
    if (_background || _steadyFrames < kSteadyFramesForBackground || _changed.empty()) {
        return;
    }
    // Opaque, in the window surface's own format: a region is restored by a plain copy.
    SDL_Texture* const frame = SDL_GetRenderTarget(_renderer); // null: the window, the surface
    _background.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        _targetWidth, _targetHeight));
    if (!_background || SDL_SetRenderTarget(_renderer, _background.get()) != 0) {
        _background.reset(); // regions are drawn from the items alone, as before
        SDL_SetRenderTarget(_renderer, frame);
        _steadyFrames = 0;
        return;
    }
    _backgroundItems = _steadyItems;
    SDL_SetTextureBlendMode(_background.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    drawItems(0, _backgroundItems, nullptr);
    SDL_SetRenderTarget(_renderer, frame);
}

void SdlRenderer::drawItems(size_t first, size_t end, const engine::PixelRect* region) {
    for (size_t i = first; i < end; ++i) {
        const ItemQuads& item = _items[i];
        if (!region || engine::overlap(item.bounds, *region)) {
            for (size_t q = item.first; q < item.end; ++q) {
                draw(_quads[q]);
            }
        }
    }
    flush();
}

void SdlRenderer::redraw(const SDL_Rect& region) {
    ++_stats.regions;
    _stats.pixels += static_cast<int64_t>(region.w) * region.h;
    SDL_RenderSetClipRect(_renderer, &region);
    size_t first = 0;
    if (_background) {
        SDL_RenderCopy(_renderer, _background.get(), &region, &region);
        first = _backgroundItems;
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(_renderer, &region);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    const engine::PixelRect clip{region.x, region.y, region.w, region.h};
    drawItems(first, _items.size(), &clip);
}

void SdlRenderer::drawOverlay(const std::vector<std::string>& lines) {
    constexpr float kFontSize = 10.0f;    // points
    constexpr float kMargin = 2.0f;       // points
    const FrameStats frameStats = _stats; // the overlay is not part of the frame's figures
    engine::DrawLabel label;
    label.lines = lines;
    label.fontSize = kFontSize;
    label.lineHeight = kFontSize * 1.25f;
    float width = 0;
    for (const std::string& line : lines) {
        const SdlLabelTextures::Line texture =
            _labels.line(line, "", labelPixelSize(kFontSize, _mapping.scaleY));
        width = std::max(width, static_cast<float>(texture.width) / _mapping.scaleY);
    }
    label.box = engine::Rect(kMargin, kMargin, width, label.lineHeight * lines.size());
    label.color = engine::Color4B(255, 255, 255, 255);
    engine::DrawRect plate;
    plate.localRect = engine::Rect(0, 0, width + 2 * kMargin, label.box.size.height + 2 * kMargin);
    plate.color = engine::Color4B(0, 0, 0, 160);
    const size_t first = _quads.size();
    addItem(plate);
    addItem(label);
    for (size_t i = first; i < _quads.size(); ++i) {
        draw(_quads[i]);
    }
    flush();
    // The plate is shown now and covered by the frame's own pixels next frame.
    const engine::PixelRect shown = boundsOf(_quads[first].vertices);
    _changed.push_back(toSdl(shown));
    _damage.markDirty(shown);
    _quads.resize(first);
    _stats = frameStats;
}

void SdlRenderer::addItem(const engine::DrawQuad& quad) {
    const SdlTextureCache::Picture picture = _textures.picture(quad.textureFile);
    if (!picture.texture || picture.width <= 0 || picture.height <= 0 || quad.color.a == 0) {
        return;
    }
    engine::Vec2 corners[4];
    engine::Vec2 texels[4];
    quad.worldCorners(corners);
    quad.textureCorners(texels);
    SDL_FPoint uv[4];
    for (int i = 0; i < 4; ++i) {
        uv[i] = SDL_FPoint{texels[i].x / static_cast<float>(picture.width),
                           texels[i].y / static_cast<float>(picture.height)};
    }
    addQuad(picture.texture, corners, uv, toSdl(quad.color));
    if (_snapToPixels) {
        _lastQuadSnapped = snapToPixels(_quads.back(), _lastQuadPixels);
    }
}

bool SdlRenderer::snapToPixels(Quad& quad, engine::PixelRect& pixels) const {
    SDL_Vertex* v = quad.vertices;
    engine::Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = engine::Vec2(v[i].position.x, v[i].position.y);
    }
    if (!engine::snapUprightToPixels(corners, pixels)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{corners[i].x, corners[i].y};
    }
    const bool firstEdgeHorizontal = v[0].position.y == v[1].position.y;
    // A plain copy: the picture upright and unmirrored (u grows along x from corner 0 to 1, v
    // along y from corner 1 to 2, as y runs down on both) at its own size.
    const SDL_FPoint& uv0 = v[0].tex_coord;
    const SDL_FPoint& uv2 = v[2].tex_coord;
    const float width = v[1].position.x - v[0].position.x;
    const float height = v[1].position.y - v[2].position.y;
    if (!firstEdgeHorizontal || v[0].tex_coord.y != v[1].tex_coord.y || width <= 0 || height <= 0 ||
        uv2.x <= uv0.x || uv0.y <= uv2.y) {
        return true;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float sourceWidth = (uv2.x - uv0.x) * static_cast<float>(textureWidth);
    const float sourceHeight = (uv0.y - uv2.y) * static_cast<float>(textureHeight);
    if (std::abs(sourceWidth - width) > kLargestCopyMismatch ||
        std::abs(sourceHeight - height) > kLargestCopyMismatch) {
        return true;
    }
    quad.copy = true;
    quad.source = SDL_Rect{static_cast<int>(std::lround(uv0.x * static_cast<float>(textureWidth))),
                           static_cast<int>(std::lround(uv2.y * static_cast<float>(textureHeight))),
                           static_cast<int>(std::lround(sourceWidth)),
                           static_cast<int>(std::lround(sourceHeight))};
    quad.target = SDL_Rect{pixels.x, pixels.y, quad.source.w, quad.source.h};
    return true;
}

void SdlRenderer::addItem(const engine::DrawRect& rect) {
    if (rect.color.a == 0) {
        return;
    }
    engine::Vec2 corners[4];
    rect.worldCorners(corners);
    const SDL_FPoint uv[4] = {};
    addQuad(nullptr, corners, uv, toSdl(rect.color));
}

void SdlRenderer::addItem(const engine::DrawLabel& label) {
    if (label.color.a == 0 || label.lines.empty()) {
        return;
    }
    // Lines are rasterised at the frame's pixel density, so text is sharp at every size.
    const float pixelsPerPoint = _mapping.scaleY;
    const int pixelSize = labelPixelSize(label.fontSize, pixelsPerPoint);
    engine::LabelLines lines(label);
    for (const std::string& text : label.lines) {
        const SdlLabelTextures::Line line = _labels.line(text, label.fontFile, pixelSize);
        if (!line.texture) {
            lines.skip();
            continue;
        }
        engine::Vec2 corners[4];
        lines.place(static_cast<float>(line.width) / pixelsPerPoint,
                    static_cast<float>(line.height) / pixelsPerPoint, corners);
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        addQuad(line.texture, corners, uv, toSdl(label.color));
        engine::PixelRect pixels;
        if (_snapToPixels) {
            snapToPixels(_quads.back(), pixels); // a line is a texel a pixel: sharp text
        }
    }
}

void SdlRenderer::addQuad(SDL_Texture* texture, const engine::Vec2 corners[4],
                          const SDL_FPoint uv[4], SDL_Color color) {
    Quad quad;
    quad.texture = texture;
    for (int i = 0; i < 4; ++i) {
        quad.vertices[i] = SDL_Vertex{toPixels(corners[i]), color, uv[i]};
    }
    _quads.push_back(quad);
}

void SdlRenderer::draw(const Quad& quad) {
    ++_stats.quads;
    if (quad.copy) {
        flush();
        const SDL_Color& color = quad.vertices[0].color;
        SDL_SetTextureColorMod(quad.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(quad.texture, color.a);
        SDL_RenderCopy(_renderer, quad.texture, &quad.source, &quad.target);
        SDL_SetTextureColorMod(quad.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(quad.texture, 255);
        ++_stats.geometryCalls;
        return;
    }
    if (_software && quad.texture) {
        SDL_FPoint xy[4];
        SDL_FPoint uv[4];
        for (int i = 0; i < 4; ++i) {
            xy[i] = quad.vertices[i].position;
            uv[i] = quad.vertices[i].tex_coord;
        }
        if (isUprightWithTurnedPicture(xy, uv)) {
            // One call per triangle keeps SDL from taking the pair for a plain blit.
            flush();
            SDL_RenderGeometry(_renderer, quad.texture, quad.vertices, 4, kQuadIndices, 3);
            SDL_RenderGeometry(_renderer, quad.texture, quad.vertices, 4, kQuadIndices + 3, 3);
            _stats.geometryCalls += 2;
            return;
        }
        int width = 0;
        int height = 0;
        SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
        if (std::max(width, height) > kLargestExactTriangleTexture &&
            isUprightWithUprightPicture(xy, uv)) {
            flush();
            copyUpright(quad.texture, width, height, xy, uv, quad.vertices[0].color);
            return;
        }
    }
    if (quad.texture != _batchTexture) {
        flush();
        _batchTexture = quad.texture;
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), quad.vertices, quad.vertices + 4);
    for (int index : kQuadIndices) {
        _indices.push_back(first + index);
    }
}

void SdlRenderer::copyUpright(SDL_Texture* texture, int width, int height, const SDL_FPoint xy[4],
                              const SDL_FPoint uv[4], SDL_Color color) {
    // Corners 0 and 2 are opposite: their x and y span the target rectangle, their u and v the
    // picture; a span that runs the other way round is a mirror.
    const SDL_FRect target{std::min(xy[0].x, xy[2].x), std::min(xy[0].y, xy[2].y),
                           std::abs(xy[2].x - xy[0].x), std::abs(xy[2].y - xy[0].y)};
    const SDL_Rect source{static_cast<int>(std::lround(std::min(uv[0].x, uv[2].x) * width)),
                          static_cast<int>(std::lround(std::min(uv[0].y, uv[2].y) * height)),
                          static_cast<int>(std::lround(std::abs(uv[2].x - uv[0].x) * width)),
                          static_cast<int>(std::lround(std::abs(uv[2].y - uv[0].y) * height))};
    int flip = SDL_FLIP_NONE;
    if ((xy[2].x - xy[0].x) * (uv[2].x - uv[0].x) < 0) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((xy[2].y - xy[0].y) * (uv[2].y - uv[0].y) < 0) {
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(_renderer, texture, &source, &target, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++_stats.geometryCalls;
}

void SdlRenderer::flush() {
    if (!_indices.empty()) {
        SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(),
                           static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        ++_stats.geometryCalls;
    }
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
}

} // namespace platform_sdl
