// The edition this build is: 0 the egg theme, 1 the bubble theme, fixed by the build option
// PELLORA_EDITION. Code compares it with 0 or 1 where the editions differ; any other value
// matches neither.
#pragma once

#include <cstdint>

#ifndef PELLORA_ITEM_TYPE
#error "PELLORA_ITEM_TYPE is set by the build (0 egg edition, 1 bubble edition)"
#endif

namespace pellora {

constexpr int32_t CURRENT_ITEM_TYPE = PELLORA_ITEM_TYPE;

// The edition's name as the player sees it: its window's title and the name of its own folder
// of settings, progress and leaderboards, so the two editions installed side by side keep
// apart. The bubble edition's is the folder its progress has always been stored in.
constexpr const char* kEditionTitle = CURRENT_ITEM_TYPE == 0 ? "Varnik" : "Pellora";

} // namespace pellora
