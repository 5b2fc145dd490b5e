// Board utilities: picture names of the egg kinds, cell positions derived from the eggs of the
// top row, wall-clock milliseconds, animation frame lists and text splitting. All static.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
class SpriteFrameCache;
} // namespace engine

namespace pellora {

class TovUtils {
public:
    // "item_1.png" … "item_8.png" for kinds 0–7; any other code gets "item_1.png".
    static std::string getEggsResourceFileName(int kind);
    // "frozen_1.png" … "frozen_8.png", with the same fall-back.
    static std::string getFrozenEggsResourceFileName(int kind);

    // The centre of cell (column, row) in the board node's coordinates, taken from the first
    // egg of row 0 (left to right) of the running game scene; (−1, −1) when row 0 is empty.
    // Positions follow the eggs, so they follow the board when the scene moves it.
    static engine::Vec2 getEggMatrixPos(int column, int row);
    // The same in world coordinates, for a board whose rows are staggered by the parity of
    // row + parityOffset (Endless mode passes its last row index). The half-cell shift is taken
    // relative to row 0's own parity, so cell (i, 0) is always where its egg is drawn.
    static engine::Vec2 getEggMatrixWorldPos(int column, int row, int parityOffset);

    // Wall-clock milliseconds since 1970 (the platform's clock).
    static int64_t getTimeInMilli();

    // Frames named by pattern (printf-style, one integer placeholder) formatted with 1 … count,
    // looked up in the cache. A name the cache does not hold is logged and left out.
    static std::vector<engine::RefPtr<engine::SpriteFrame>>
    createAnimFrames(const char* pattern, int count, engine::SpriteFrameCache* cache);

    // The maximal runs of characters not in delimiters, in order; never an empty token.
    static std::vector<std::string> splitStringWithDelimiter(const std::string& text,
                                                             const std::string& delimiters);
    // The same tokens read as integers the way the C library does (leading blanks, optional
    // sign, digits; no digits gives 0), clamped to the 32-bit range.
    static std::vector<int32_t> splitIntStringWithDelimiter(const std::string& text,
                                                            const std::string& delimiters);
};

} // namespace pellora
