// How a backend that keeps its target's pixels lands quads on them: a quad standing upright on
// the target has its edges put on whole pixels (the scene's positions and scales stay exact:
// only what is shown moves, by less than a pixel), and is compared with the last frame's by the
// pixels it covers, so a sprite that moves or grows by a fraction of a pixel a frame (the
// Endless board sinking, the thrower breathing) is drawn again only when an edge reaches the
// next pixel.
#pragma once

#include "engine/math/PixelRect.h"
#include "engine/math/Vec2.h"

namespace engine {

struct DrawQuad;

// corners: a quad's corners in pixels of the target (y down), in the draw list's order
// (bottom-left, bottom-right, top-right, top-left of the picture). When the quad stands
// upright, puts every edge on the nearest pixel boundary (a quad of a pixel or more stays one),
// gives the pixels it covers and returns true; otherwise leaves it and returns false.
bool snapUprightToPixels(Vec2 corners[4], PixelRect& pixels);

// Linear filtering reaches half a texel past a quad's edge, and rasterisers round triangle edges
// to whole pixels: what a quad draws reaches this far beyond its corners.
constexpr float kDrawnMargin = 1.0f; // pixels

// The whole pixels the corners reach, with margin pixels more on every side.
PixelRect pixelBounds(const Vec2 corners[4], float margin = kDrawnMargin);

// The quad as it compares once snapped to those pixels: its picture on them, turned or mirrored
// as the signs of its transform say, so that a scale or a move of less than a pixel compares
// equal.
void compareBySnappedPixels(DrawQuad& quad, const PixelRect& pixels);

} // namespace engine
