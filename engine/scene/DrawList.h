// One frame's drawing, in painter's order, as the scene graph hands it to a backend: textured
// quads, coloured rectangles and text labels, each with its full node-to-world transform.
//
// Conventions for every item:
// - World space is design points: origin at the lower-left corner of the design resolution,
//   x to the right, y up (View maps it to pixels of the frame).
// - `transform` maps the item's local space (points, y up) to world space; it carries the
//   position, anchor, scale and clockwise rotation of the node and of all its parents.
// - `color` is straight (not premultiplied) RGBA: the node's displayed colour, with the
//   displayed opacity (cascaded from its parents) in alpha.
// - Items come in drawing order: later items are drawn over earlier ones.
// - Two items are equal when every field is (a backend takes an equal item as drawn already):
//   a field added to an item joins its operator== beside it.
#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A textured rectangle: a region of an image file drawn onto a rectangle of local space.
struct DrawQuad {
    AffineTransform transform;
    // The rectangle covered in local space, in points (for a trimmed sprite frame the part
    // of the sprite's content that holds pixels).
    Rect localRect;
    // Full path of the image file (PNG), as FileUtils resolved it.
    std::string textureFile;
    // The region of the image occupied by the picture, in pixels of the image: origin at
    // the image's top-left corner, y down. When `rotated` is set the picture is stored
    // turned 90° clockwise, so this region is as wide as the picture is tall.
    Rect textureRect;
    bool rotated = false;
    // Mirror the picture inside localRect (horizontally / vertically).
    bool flippedX = false;
    bool flippedY = false;
    Color4B color;

    // The corners of localRect in world space, in the order bottom-left, bottom-right,
    // top-right, top-left.
    void worldCorners(Vec2 out[4]) const;
    // The image point (pixels, y down) shown at each corner of worldCorners, same order;
    // divide by the image size for normalised texture coordinates.
    void textureCorners(Vec2 out[4]) const;

    bool operator==(const DrawQuad& o) const {
        return transform == o.transform && localRect == o.localRect &&
               textureRect == o.textureRect && rotated == o.rotated && flippedX == o.flippedX &&
               flippedY == o.flippedY && color == o.color && textureFile == o.textureFile;
    }
    bool operator!=(const DrawQuad& o) const { return !(*this == o); }
};

// A rectangle filled with one colour.
struct DrawRect {
    AffineTransform transform;
    // In points, local space.
    Rect localRect;
    Color4B color;

    void worldCorners(Vec2 out[4]) const;

    bool operator==(const DrawRect& o) const {
        return transform == o.transform && localRect == o.localRect && color == o.color;
    }
    bool operator!=(const DrawRect& o) const { return !(*this == o); }
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text laid out in a box of local space. The label has already broken it into lines with
// the platform's font metrics; a backend draws each line in turn, top to bottom, aligned
// inside the box.
struct DrawLabel {
    AffineTransform transform;
    // The box in local space, in points: (0, 0) to the label's content size.
    Rect box;
    std::vector<std::string> lines;
    // Font file name as the game gave it (resolve through FileUtils; empty: default face).
    std::string fontFile;
    // Points.
    float fontSize = 12.0f;
    // Height of one line, points.
    float lineHeight = 12.0f;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    Color4B color;

    bool operator==(const DrawLabel& o) const {
        return transform == o.transform && box == o.box && fontSize == o.fontSize &&
               lineHeight == o.lineHeight && hAlignment == o.hAlignment &&
               vAlignment == o.vAlignment && color == o.color && lines == o.lines &&
               fontFile == o.fontFile;
    }
    bool operator!=(const DrawLabel& o) const { return !(*this == o); }
};

// Items of one kind that are equal compare equal (std::variant's ==).
using DrawItem = std::variant<DrawQuad, DrawRect, DrawLabel>;

class DrawList {
public:
    void clear() { _items.clear(); }
    void add(DrawQuad quad) { _items.emplace_back(std::move(quad)); }
    void add(DrawRect rect) { _items.emplace_back(std::move(rect)); }
    void add(DrawLabel label) { _items.emplace_back(std::move(label)); }

    const std::vector<DrawItem>& items() const { return _items; }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

private:
    std::vector<DrawItem> _items;
};

} // namespace engine
