// The board's eggs bucketed by where they are.
#include "Classes/board/ContactGrid.h"

#include "Classes/board/CellGeometry.h"

#include <algorithm>
#include <cmath>

namespace pellora {

namespace {

// Wider than the contact distance (√675 ≈ 26 points): an egg in contact with a position lies
// in its bucket or in one of the eight around it.
constexpr float kBucketSize = 27.0f; // points

// More buckets than this (eggs flung far off the board) are not worth sorting into: the eggs
// then share one bucket and a test reads them all, as the full scan does.
constexpr int kMostBuckets = 4096;

} // namespace

void ContactGrid::clear() {
    _eggs.clear();
    _byBucket.clear();
    _firstEgg.clear();
    _columns = 0;
    _rows = 0;
}

void ContactGrid::add(int column, int row, const engine::Vec2& position) {
    _eggs.push_back(Egg{static_cast<int>(_eggs.size()), column, row, position});
}

int ContactGrid::bucketOf(float offset) const {
    return static_cast<int>(std::floor(offset / kBucketSize));
}

void ContactGrid::build() {
    _byBucket.clear();
    _firstEgg.clear();
    if (_eggs.empty()) {
        _columns = _rows = 0;
        return;
    }
    engine::Vec2 low = _eggs.front().position;
    engine::Vec2 high = low;
    for (const Egg& egg : _eggs) {
        low.x = std::min(low.x, egg.position.x);
        low.y = std::min(low.y, egg.position.y);
        high.x = std::max(high.x, egg.position.x);
        high.y = std::max(high.y, egg.position.y);
    }
    _origin = low;
    const float spanX = (high.x - low.x) / kBucketSize;
    const float spanY = (high.y - low.y) / kBucketSize;
    const bool spread = !(spanX < kMostBuckets && spanY < kMostBuckets) ||
                        (std::floor(spanX) + 1) * (std::floor(spanY) + 1) > kMostBuckets;
    _columns = spread ? 1 : bucketOf(high.x - low.x) + 1;
    _rows = spread ? 1 : bucketOf(high.y - low.y) + 1;
    const auto bucket = [this](const Egg& egg) {
        return _columns == 1 && _rows == 1 ? 0
                                           : bucketOf(egg.position.y - _origin.y) * _columns +
                                                 bucketOf(egg.position.x - _origin.x);
    };
    // A counting sort keeps the scan order inside each bucket.
    _firstEgg.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    for (const Egg& egg : _eggs) {
        ++_firstEgg[static_cast<size_t>(bucket(egg)) + 1];
    }
    for (size_t i = 1; i < _firstEgg.size(); ++i) {
        _firstEgg[i] += _firstEgg[i - 1];
    }
    std::vector<int> next(_firstEgg.begin(), _firstEgg.end() - 1);
    _byBucket.resize(_eggs.size());
    for (const Egg& egg : _eggs) {
        _byBucket[static_cast<size_t>(next[static_cast<size_t>(bucket(egg))]++)] = egg;
    }
}

bool ContactGrid::firstTouched(const engine::Vec2& position, int& column, int& row) const {
    if (_byBucket.empty()) {
        return false;
    }
    int firstX = 0;
    int lastX = 0;
    int firstY = 0;
    int lastY = 0;
    if (_columns > 1 || _rows > 1) {
        // Far from every bucket: nothing within contact (the test also keeps the bucket
        // arithmetic inside the range of int).
        const float x = (position.x - _origin.x) / kBucketSize;
        const float y = (position.y - _origin.y) / kBucketSize;
        if (!(x > -2 && x < _columns + 1 && y > -2 && y < _rows + 1)) {
            return false;
        }
        const int bx = bucketOf(position.x - _origin.x);
        const int by = bucketOf(position.y - _origin.y);
        firstX = std::max(0, bx - 1);
        lastX = std::min(_columns - 1, bx + 1);
        firstY = std::max(0, by - 1);
        lastY = std::min(_rows - 1, by + 1);
    }
    const Egg* first = nullptr;
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const size_t b = static_cast<size_t>(y * _columns + x);
            for (int i = _firstEgg[b]; i < _firstEgg[b + 1]; ++i) {
                const Egg& egg = _byBucket[static_cast<size_t>(i)];
                if (first && egg.scanIndex > first->scanIndex) {
                    break; // the rest of the bucket comes later in the scan
                }
                const engine::Vec2 d = egg.position - position;
                if (d.x * d.x + d.y * d.y < kContactDistanceSquared) {
                    first = &egg;
                    break;
                }
            }
        }
    }
    if (!first) {
        return false;
    }
    column = first->column;
    row = first->row;
    return true;
}

} // namespace pellora
