// Which parts of the target a frame must redraw.
#include "platform/sdl/SdlDamageTracker.h"

#include <algorithm>

namespace platform_sdl {

namespace {

// More separate regions than this cost more in per-region work than they save in pixels:
// they are drawn as one.
constexpr size_t kMostRegions = 8;

bool sameTransform(const engine::AffineTransform& a, const engine::AffineTransform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameItem(const engine::DrawQuad& a, const engine::DrawQuad& b) {
    return sameTransform(a.transform, b.transform) && a.localRect == b.localRect &&
           a.textureRect == b.textureRect && a.rotated == b.rotated && a.flippedX == b.flippedX &&
           a.flippedY == b.flippedY && a.color == b.color && a.textureFile == b.textureFile;
}

bool sameItem(const engine::DrawRect& a, const engine::DrawRect& b) {
    return sameTransform(a.transform, b.transform) && a.localRect == b.localRect &&
           a.color == b.color;
}

bool sameItem(const engine::DrawLabel& a, const engine::DrawLabel& b) {
    return sameTransform(a.transform, b.transform) && a.box == b.box && a.fontSize == b.fontSize &&
           a.lineHeight == b.lineHeight && a.hAlignment == b.hAlignment &&
           a.vAlignment == b.vAlignment && a.color == b.color && a.lines == b.lines &&
           a.fontFile == b.fontFile;
}

bool sameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    if (a.index() != b.index()) {
        return false;
    }
    return std::visit(
        [&b](const auto& item) {
            return sameItem(item, std::get<std::decay_t<decltype(item)>>(b));
        },
        a);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Whether the rectangles overlap or share an edge.
bool touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{left, top, right - left, bottom - top};
}

} // namespace

const std::vector<SDL_Rect>& SdlDamageTracker::update(const engine::DrawList& list,
                                                      const std::vector<SDL_Rect>& itemBounds,
                                                      int targetWidth, int targetHeight) {
    _regions.clear();
    _unchangedItems = 0;
    const SDL_Rect target = {0, 0, targetWidth, targetHeight};
    if (_wholeTarget || !sameRect(target, _target)) {
        _target = target;
        addRegion(target);
    } else {
        for (const SDL_Rect& dirty : _dirty) {
            addRegion(dirty);
        }
        findChanges(list.items(), itemBounds);
    }
    _wholeTarget = false;
    _dirty.clear();
    _previous = list.items(); // element-wise: the strings keep their buffers frame to frame
    _previousBounds = itemBounds;
    return _regions;
}

void SdlDamageTracker::findChanges(const std::vector<engine::DrawItem>& items,
                                   const std::vector<SDL_Rect>& itemBounds) {
    const auto same = [&](size_t previousIndex, size_t index) {
        return sameRect(_previousBounds[previousIndex], itemBounds[index]) &&
               sameItem(_previous[previousIndex], items[index]);
    };
    // Items that stayed at the start and at the end of the list (a node added or removed in
    // between shifts the rest), then the changed run between them.
    const size_t previousCount = _previous.size();
    const size_t count = items.size();
    const size_t shorter = std::min(previousCount, count);
    size_t first = 0;
    while (first < shorter && same(first, first)) {
        ++first;
    }
    _unchangedItems = first;
    size_t kept = 0; // at the end
    while (kept < shorter - first && same(previousCount - 1 - kept, count - 1 - kept)) {
        ++kept;
    }
    const size_t previousEnd = previousCount - kept;
    const size_t end = count - kept;
    if (previousEnd - first == end - first) {
        // The same number of items: only those that differ from their counterpart matter.
        for (size_t i = first; i < end; ++i) {
            if (!same(i, i)) {
                addRegion(_previousBounds[i]);
                addRegion(itemBounds[i]);
            }
        }
        return;
    }
    for (size_t i = first; i < previousEnd; ++i) {
        addRegion(_previousBounds[i]);
    }
    for (size_t i = first; i < end; ++i) {
        addRegion(itemBounds[i]);
    }
}

void SdlDamageTracker::addRegion(const SDL_Rect& rect) {
    SDL_Rect region;
    if (isEmpty(rect) || !SDL_IntersectRect(&rect, &_target, &region)) {
        return;
    }
    // Merged regions can reach others: merge until none touches the new one.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = _regions.begin(); it != _regions.end(); ++it) {
            if (touch(*it, region)) {
                region = unite(*it, region);
                _regions.erase(it);
                merged = true;
                break;
            }
        }
    }
    _regions.push_back(region);
    if (_regions.size() > kMostRegions) {
        SDL_Rect all = _regions.front();
        for (const SDL_Rect& r : _regions) {
            all = unite(all, r);
        }
        _regions.assign(1, all);
    }
}

} // namespace platform_sdl
