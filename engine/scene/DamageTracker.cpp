// Which parts of the target a frame must redraw.
#include "engine/scene/DamageTracker.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// More separate regions than this cost more in per-region work (a pass over the items, a
// rectangle sent to the screen) than they save in pixels: the two whose union wastes the
// fewest pixels are drawn as one until no more are left.
constexpr size_t kMostRegions = 16;

// How far ahead in either list an item is looked for when its counterpart differs: further
// than the guide's dots added or removed by one touch move.
constexpr size_t kLookAhead = 24;

// Pixels of the union of the two that neither covers.
int64_t wasted(const PixelRect& a, const PixelRect& b) {
    return unite(a, b).area() - (a.area() + b.area() - intersection(a, b).area());
}

// Whether two regions are better drawn as one: they overlap (regions never do), or they touch
// and at least half of their union is theirs (a diagonal line of dots is not one box).
bool shouldMerge(const PixelRect& a, const PixelRect& b) {
    return overlap(a, b) || (touch(a, b) && 2 * wasted(a, b) <= unite(a, b).area());
}

} // namespace

const std::vector<PixelRect>& DamageTracker::update(const std::vector<DrawItem>& items,
                                                    const std::vector<PixelRect>& itemBounds,
                                                    int targetWidth, int targetHeight) {
    _regions.clear();
    _unchangedItems = 0;
    const PixelRect target = {0, 0, targetWidth, targetHeight};
    if (_wholeTarget || target != _target) {
        _target = target;
        addRegion(target);
    } else {
        for (const PixelRect& dirty : _dirty) {
            addRegion(dirty);
        }
        findChanges(items, itemBounds);
    }
    _wholeTarget = false;
    _dirty.clear();
    _previous = items; // element-wise: the strings keep their buffers frame to frame
    _previousBounds = itemBounds;
    return _regions;
}

void DamageTracker::findChanges(const std::vector<DrawItem>& items,
                                const std::vector<PixelRect>& itemBounds) {
    const auto same = [&](size_t previousIndex, size_t index) {
        return _previousBounds[previousIndex] == itemBounds[index] &&
               _previous[previousIndex] == items[index];
    };
    const size_t previousCount = _previous.size();
    const size_t count = items.size();
    size_t i = 0; // in the previous list
    size_t j = 0; // in this one
    while (i < previousCount && j < count && same(i, j)) {
        ++i;
        ++j;
    }
    _unchangedItems = i;
    // Walks both lists side by side. Where the items differ: the next pair matching means the
    // item changed in place (a frame of an animation); an item matching a little further on
    // in one list means the items before it there were removed (previous list) or added
    // (this one), and the rest is matched from there (the guide's dots, fewer or more after a
    // touch move, do not mark the sprites drawn above them).
    while (i < previousCount && j < count) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        size_t removed = 0;
        size_t added = 0;
        if (i + 1 >= previousCount || j + 1 >= count || !same(i + 1, j + 1)) {
            for (size_t ahead = 1; ahead <= kLookAhead && removed + added == 0; ++ahead) {
                if (i + ahead < previousCount && same(i + ahead, j)) {
                    removed = ahead;
                } else if (j + ahead < count && same(i, j + ahead)) {
                    added = ahead;
                }
            }
        }
        if (removed + added == 0) {
            removed = 1; // changed in place: where it was and where it is
            added = 1;
        }
        for (; removed > 0; --removed) {
            addRegion(_previousBounds[i++]);
        }
        for (; added > 0; --added) {
            addRegion(itemBounds[j++]);
        }
    }
    for (; i < previousCount; ++i) {
        addRegion(_previousBounds[i]);
    }
    for (; j < count; ++j) {
        addRegion(itemBounds[j]);
    }
}

void DamageTracker::addRegion(const PixelRect& rect) {
    PixelRect region = intersection(rect, _target);
    if (region.empty()) {
        return;
    }
    // Merged regions can reach others: merge until none is left to merge with the new one.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = _regions.begin(); it != _regions.end(); ++it) {
            if (shouldMerge(*it, region)) {
                region = unite(*it, region);
                _regions.erase(it);
                merged = true;
                break;
            }
        }
    }
    _regions.push_back(region);
    if (_regions.size() > kMostRegions) {
        mergeCheapestPair();
    }
}

void DamageTracker::mergeCheapestPair() {
    size_t first = 0;
    size_t second = 1;
    int64_t fewest = wasted(_regions[0], _regions[1]);
    for (size_t a = 0; a < _regions.size(); ++a) {
        for (size_t b = a + 1; b < _regions.size(); ++b) {
            const int64_t waste = wasted(_regions[a], _regions[b]);
            if (waste < fewest) {
                fewest = waste;
                first = a;
                second = b;
            }
        }
    }
    const PixelRect merged = unite(_regions[first], _regions[second]);
    _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(second));
    _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(first));
    addRegion(merged); // it may now overlap others
}

} // namespace engine
