// The two ways to play, as the game scene reports them (MainGame::getModeType) and the
// settings popup is told.
#pragma once

#include <cstdint>

namespace pellora {

enum class ModeType : int32_t { Level = 0, Endless = 1 };

} // namespace pellora
