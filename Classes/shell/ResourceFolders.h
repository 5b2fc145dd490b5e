// Which size of the art a screen gets. The frame height in pixels alone decides: a landscape
// frame is judged by its height, not by its longer side.
#pragma once

#include <array>
#include <string>

namespace pellora {

struct ResourceFolders {
    // Pixels of the art per design point.
    float contentScale;
    // The two folders appended to the search paths, in this order.
    std::array<std::string, 2> folders;

    // Above 960 px high the large art (4x), above 480 px the medium art (2x), else the small.
    static ResourceFolders forFrameHeight(float framePixelsHigh);
};

} // namespace pellora
