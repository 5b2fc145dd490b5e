// A rectangle of whole pixels of a render target: origin at its top-left corner, y down.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int64_t area() const { return static_cast<int64_t>(w) * h; }

    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
    bool operator!=(const PixelRect& o) const { return !(*this == o); }
};

// Whether the rectangles share pixels.
inline bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether the rectangles overlap or share an edge.
inline bool touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// The smallest rectangle holding both (an empty one holds nothing).
inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return PixelRect{left, top, right - left, bottom - top};
}

// The pixels both hold; empty when they share none.
inline PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    if (!overlap(a, b) || a.empty() || b.empty()) {
        return PixelRect{};
    }
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return PixelRect{left, top, right - left, bottom - top};
}

} // namespace engine
