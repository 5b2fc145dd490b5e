// Takes every egg off a Level game's board, as the last shot of a won level leaves it: each egg
// of the cell store's rows 0 to 13 leaves the board node and its cell. The board model's counts
// are left as they were; a caller that lays a new board resets them.
#pragma once

namespace pellora {
class MainGame;
}

namespace pellora::testing {

void takeEveryEggOff(MainGame& game);

} // namespace pellora::testing
