// The sprite-frame atlases loaded at start, before the first screen, so that no screen loads
// an atlas while it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellora {

// Atlas base names in load order: the shared ones, then the edition's theme ("egg" and
// "game-egg" for item type 0, "bubble" and "game-bubble" for 1, none for any other value).
std::vector<std::string> startupAtlasNames(int32_t itemType);

} // namespace pellora
