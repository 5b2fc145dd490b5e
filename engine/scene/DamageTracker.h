// Which parts of the target a frame must redraw: the frame's draw list is compared with the
// list last drawn, item by item (items added or removed in between are matched past), and the
// pixel bounds of every item that changed (where it was and where it is now) become the
// regions to redraw and present, merged where the union is mostly theirs. Nothing changed: no
// region. The target is assumed to keep its pixels from one frame to the next.
#pragma once

#include "engine/math/PixelRect.h"
#include "engine/scene/DrawList.h"

#include <vector>

namespace engine {

class DamageTracker {
public:
    // A frame of the list on a target of that size (pixels), with the pixels each of its
    // items covers beside it (same order; an empty rectangle for an item that draws nothing).
    // Returns the regions to redraw, in pixels of the target, none overlapping another, and
    // remembers the frame for the next call. The first frame, and the first on a target of
    // another size, redraw the whole target.
    const std::vector<PixelRect>& update(const std::vector<DrawItem>& items,
                                         const std::vector<PixelRect>& itemBounds, int targetWidth,
                                         int targetHeight);
    // The next update redraws the whole target (the mapping to pixels changed, the target
    // lost its pixels).
    void invalidate() { _wholeTarget = true; }
    // The next update also redraws this rectangle (something was drawn over the frame).
    void markDirty(const PixelRect& pixels) { _dirty.push_back(pixels); }

    const std::vector<PixelRect>& regions() const { return _regions; }
    // How many items at the start of the last update's list were the same as the frame
    // before's (0 when it redrew the whole target).
    size_t unchangedItems() const { return _unchangedItems; }

private:
    // Adds a rectangle, clipped to the target, to the regions, merged with those it overlaps
    // or fills a union with.
    void addRegion(const PixelRect& rect);
    // Too many regions: the two whose union wastes the fewest pixels become one.
    void mergeCheapestPair();
    void findChanges(const std::vector<DrawItem>& items, const std::vector<PixelRect>& itemBounds);

    std::vector<PixelRect> _regions;
    std::vector<PixelRect> _dirty;
    bool _wholeTarget = true;
    size_t _unchangedItems = 0;
    PixelRect _target;
    // The frame drawn last.
    std::vector<DrawItem> _previous;
    std::vector<PixelRect> _previousBounds;
};

} // namespace engine
