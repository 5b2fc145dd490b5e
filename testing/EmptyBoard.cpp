#include "testing/EmptyBoard.h"

#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGame.h"

namespace pellora::testing {

void takeEveryEggOff(MainGame& game) {
    // A level's cell store: 8 columns, the 12 rows of the board and the two below it.
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 14; ++row) {
            if (EggSprite* egg = game.getEggAt(column, row)) {
                egg->removeFromParent();
                game.setEggAt(column, row, nullptr);
            }
        }
    }
}

} // namespace pellora::testing
