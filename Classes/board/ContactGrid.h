// The board's eggs bucketed by where they are, for contact tests of many positions against a
// board that does not change meanwhile (the aiming probe's flight of some eighty steps): a test
// reads only the eggs of the buckets around the position, and gives the egg the full scan of
// the board would give, the first one in the scan order (row by row, column by column) that
// the position touches, wherever the eggs are (on their cells or off them).
#pragma once

#include "engine/math/Vec2.h"

#include <vector>

namespace pellora {

class ContactGrid {
public:
    // Forgets every egg.
    void clear();
    // Adds the egg of a cell at the position the contact test compares; eggs come in scan
    // order.
    void add(int column, int row, const engine::Vec2& position);
    // Sorts the eggs added into their buckets; call before the first test.
    void build();
    // The first egg in scan order whose distance to the position is within contact (squared
    // distance under kContactDistanceSquared); false when none is.
    bool firstTouched(const engine::Vec2& position, int& column, int& row) const;

private:
    struct Egg {
        int scanIndex = 0;
        int column = 0;
        int row = 0;
        engine::Vec2 position;
    };
    int bucketOf(float offset) const;

    std::vector<Egg> _eggs;     // in scan order, as added
    std::vector<Egg> _byBucket; // grouped by bucket, each in scan order
    std::vector<int> _firstEgg; // per bucket, its first entry in _byBucket; one more at the end
    engine::Vec2 _origin;       // the lower-left corner of the buckets, points
    int _columns = 0;           // buckets along x
    int _rows = 0;              // buckets along y
};

} // namespace pellora
