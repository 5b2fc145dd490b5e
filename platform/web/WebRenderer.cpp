// platform_web::WebRenderer: the draw list as quads for WebGL.
#include "platform/web/WebRenderer.h"

#include "engine/director/View.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/LabelLines.h"
#include "engine/scene/PixelSnap.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebFontMetrics.h"

#include <cmath>
#include <variant>

namespace platform_web {

namespace {

// A line of text not drawn for this many frames gives its texture back (the score, the
// timer: texts that change often).
constexpr uint64_t kLineFramesKept = 300;

void colorOf(const engine::Color4B& color, float out[4]) {
    out[0] = color.r / 255.0f;
    out[1] = color.g / 255.0f;
    out[2] = color.b / 255.0f;
    out[3] = color.a / 255.0f;
}

} // namespace

// Each path is asked of the page once. The id is kept for the renderer's lifetime, whatever the
// page returned, since nothing erases from this map.
int WebRenderer::texture(const std::string& path) {
    const auto found = _textures.find(path);
    if (found != _textures.end()) {
        return found->second;
    }
    const int id = pelloraWebTexture(path.c_str());
    _textures.emplace(path, id);
    return id;
}

// The ids are dropped on purpose: filling the cache makes the page start decoding before a quad
// first needs the picture.
void WebRenderer::prepareTextures(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        texture(file);
    }
}

void WebRenderer::render(const engine::DrawList& list) {
    ++_frame;
    int width = 0;
    int height = 0;
    if (_view) {
        const engine::PixelMapping mapping = _view->getPixelMapping();
        // A new mapping moves what is drawn to other pixels, so the tracker's record of the last
        // frame no longer describes the canvas and is discarded before the update below.
        if (mapping != _mapping) {
            _damage.invalidate();
            _mapping = mapping;
        }
        width = static_cast<int>(std::lround(_view->getFrameSize().width));
        height = static_cast<int>(std::lround(_view->getFrameSize().height));
    }
    _quads.clear();
    _itemBounds.clear();
    _compared.resize(list.size());
    for (size_t index = 0; index < list.size(); ++index) {
        const engine::DrawItem& item = list.items()[index];
        // Both are reset for each item because add() may return early, as for a transparent one,
        // and would otherwise leave the previous item's bounds and flag in place.
        _bounds = engine::PixelRect{};
        _lastQuadSnapped = false;
        std::visit([this](const auto& drawn) { add(drawn); }, item);
        engine::DrawItem& compared = _compared[index];
        compared = item;
        // Only a DrawQuad can leave the flag set: rectangles pass snap as false and labels clear
        // it. That is what keeps this std::get from throwing on another kind of item.
        if (_lastQuadSnapped) {
            engine::compareBySnappedPixels(std::get<engine::DrawQuad>(compared), _lastQuadPixels);
        }
        _itemBounds.push_back(_bounds);
    }
    const std::vector<engine::PixelRect>& regions =
        _damage.update(_compared, _itemBounds, width, height);
    // The draw call must be left out here, not made with an empty list, because pelloraWebDraw
    // takes no regions to mean the whole canvas.
    if (regions.empty()) {
        ++_framesSkipped;
    } else {
        _regions.clear();
        for (const engine::PixelRect& region : regions) {
            _regions.insert(_regions.end(), {region.x, region.y, region.w, region.h});
        }
        // The page gets the quads of the whole frame, not just the changed ones, and clips them to
        // the regions. The buffer holds 21 floats a quad, so 42 floats are passed as a count of 2.
        pelloraWebDraw(_quads.data(), static_cast<int>(_quads.size() / kFloatsPerQuad),
                       _regions.data(), static_cast<int>(regions.size()));
        ++_framesDrawn;
    }
    // Runs on skipped frames as well. A line last drawn in frame 299 is released at frame 600 (301
    // frames ago), but one last drawn in frame 300 is exactly 300 old then and stays until 900.
    // Lines used in this frame carry its number, so their textures are never released here.
    if (_frame % kLineFramesKept == 0) {
        for (auto line = _lines.begin(); line != _lines.end();) {
            if (_frame - line->second.lastFrame > kLineFramesKept) {
                pelloraWebRelease(line->second.texture);
                line = _lines.erase(line);
            } else {
                ++line;
            }
        }
    }
}

void WebRenderer::addQuad(int textureId, const engine::Vec2 corners[4], const float uv[8],
                          const float color[4], bool snap) {
    engine::Vec2 pixels[4];
    for (int i = 0; i < 4; ++i) {
        pixels[i] = _mapping.toPixels(corners[i]);
    }
    // When snap is false the call is not made and _lastQuadPixels keeps an older quad's value, so
    // it may be read only while _lastQuadSnapped is true.
    _lastQuadSnapped = snap && engine::snapUprightToPixels(pixels, _lastQuadPixels);
    // Taken after the snapping, so the bounds cover the pixels really sent. They are united
    // because a label adds one quad per line to the same item.
    _bounds = engine::unite(_bounds, engine::pixelBounds(pixels));
    // The order and number of the floats pushed from here on must match kFloatsPerQuad and what
    // the page reads: id, corners, texture corners, colour.
    _quads.push_back(static_cast<float>(textureId));
    for (const engine::Vec2& pixel : pixels) {
        _quads.push_back(pixel.x);
        _quads.push_back(pixel.y);
    }
    _quads.insert(_quads.end(), uv, uv + 8);
    _quads.insert(_quads.end(), color, color + 4);
}

// A fully transparent quad adds nothing and does not even request its texture; its item keeps
// empty bounds.
void WebRenderer::add(const engine::DrawQuad& quad) {
    if (quad.color.a == 0) {
        return;
    }
    engine::Vec2 corners[4], image[4];
    quad.worldCorners(corners);
    quad.textureCorners(image);
    const float uv[8] = {image[0].x, image[0].y, image[1].x, image[1].y,
                         image[2].x, image[2].y, image[3].x, image[3].y};
    float color[4];
    colorOf(quad.color, color);
    addQuad(texture(quad.textureFile), corners, uv, color, true);
}

void WebRenderer::add(const engine::DrawRect& rect) {
    if (rect.color.a == 0) {
        return;
    }
    engine::Vec2 corners[4];
    rect.worldCorners(corners);
    const float uv[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    float color[4];
    colorOf(rect.color, color);
    // With id -1 no texture is used, so the zero texture corners are only filler that keeps the
    // quad at its full length. Without snapping, the edges may fall between pixels.
    addQuad(-1, corners, uv, color, false);
}

void WebRenderer::add(const engine::DrawLabel& label) {
    if (label.color.a == 0 || label.lines.empty()) {
        return;
    }
    // Lines are rasterised at the canvas's pixel density, so text is sharp at every size; each
    // line's picture is centred on its line, as on the desktop.
    const float pixelsPerPoint = _mapping.scaleY;
    const int pixelSize = labelPixelSize(label.fontSize, pixelsPerPoint);
    const std::string font = fontPath(label.fontFile);
    float color[4];
    colorOf(label.color, color);
    engine::LabelLines lines(label);
    for (const std::string& text : label.lines) {
        // An empty line gets no texture and no quad, but the layout is still told to pass over it.
        if (text.empty()) {
            lines.skip();
            continue;
        }
        // Colour is not part of the key: the text is rasterised in white and tinted by the quad's
        // colour, so a fading or recoloured label reuses its texture. Another text, font or pixel
        // size makes a new one.
        auto found = _lines.find({text, font, pixelSize});
        if (found == _lines.end()) {
            int size[2] = {0, 0};
            const int id = pelloraWebTextLine(text.c_str(), font.c_str(), pixelSize, size);
            found = _lines
                        .emplace(std::make_tuple(text, font, pixelSize),
                                 Line{id, size[0], size[1], _frame})
                        .first;
        }
        Line& line = found->second;
        line.lastFrame = _frame;
        engine::Vec2 corners[4];
        // The picture's size goes back to points because addQuad maps the corners to pixels again.
        lines.place(static_cast<float>(line.width) / pixelsPerPoint,
                    static_cast<float>(line.height) / pixelsPerPoint, corners);
        const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
        addQuad(line.texture, corners, uv, color, true); // a texel a pixel: sharp text
        // Left set, the flag would make render() ask this label's item for a DrawQuad, which
        // throws.
        _lastQuadSnapped = false;                        // a label compares as it is
    }
}

} // namespace platform_web
