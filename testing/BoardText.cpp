#include "testing/BoardText.h"

#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGame.h"

namespace pellora::testing {

char cellSymbol(MainGame& game, int column, int row) {
    // Rows alternate with the last row index: every other row starts half a cell in.
    if (column == 0 && (row + game.getLastRowIndex()) % 2 == 1) {
        return '_';
    }
    const EggSprite* egg = game.getEggAt(column, row);
    return egg ? static_cast<char>('0' + egg->getEggType()) : '.';
}

std::string rowText(MainGame& game, int row, int columns) {
    std::string text;
    for (int column = 0; column < columns; ++column) {
        text += cellSymbol(game, column, row);
    }
    return text;
}

} // namespace pellora::testing
