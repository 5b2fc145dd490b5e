// The board as text, the way the board lab, the board tests and the scripted player's `board`
// answer print it: one symbol a cell, the kind digit ('0'-'7'), '.' for an empty cell and '_'
// for column 0 of a short row (not a cell).
#pragma once

#include <string>

namespace pellora {
class MainGame;
}

namespace pellora::testing {

char cellSymbol(MainGame& game, int column, int row);
// The symbols of one row, columns 0 to columns - 1.
std::string rowText(MainGame& game, int row, int columns);

} // namespace pellora::testing
