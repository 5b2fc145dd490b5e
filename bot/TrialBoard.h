// A copy of the live board on the testing library's stand-in scene of the same mode, on which
// trial shots are flown and attached with the game's own board rules (EggMatrixManager::Level
// or ::Endless) and the game's own flight step (EggSprite::move, 15 points a step with wall
// bounces). Eggs sit at the live eggs' positions, the board node where the live one is on
// screen, and in Endless mode the stagger (last row index) and the top line are the live
// ones, so every distance the rules compare is the live one. After each trial the board is put
// back as copied. Use it inside a SimulationScope.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace engine {
class LayerColor;
}

namespace pellora {
class EggSprite;
class MainGame;
namespace testing {
class BoardScene;
enum class BoardMode;
} // namespace testing
} // namespace pellora

namespace pellora::bot {

struct Cell {
    int column = -1;
    int row = -1;
    bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
    bool operator<(const Cell& other) const {
        return row != other.row ? row < other.row : column < other.column;
    }
};

// Where a shot at an angle goes: the cell the rules report it touching, the free cell it
// snaps into (column −1 when none is free), and where the egg was at contact.
struct Flight {
    Cell contact;
    Cell placed;
    engine::Vec2 end;
    bool reached = false; // false: no contact within the step limit
};

// What attaching a shot of one kind does to the board.
struct Outcome {
    int cleared = 0;            // eggs of the group, the shot egg among them
    int dropped = 0;            // eggs that no longer hang and fall
    int eggsLeft = 0;           // on the board afterwards
    int lowestRow = 0;          // the lowest row holding an egg afterwards
    int sameKindNeighbours = 0; // of the placed egg, when nothing cleared
    bool noFreeCell = false;
};

class TrialBoard {
public:
    // Makes the stand-in scene of the mode (it becomes the current game scene).
    explicit TrialBoard(testing::BoardMode mode);
    ~TrialBoard();
    TrialBoard(const TrialBoard&) = delete;
    TrialBoard& operator=(const TrialBoard&) = delete;

    // Copies every egg of the live scene's cell store (kind, cell and position), and in Endless
    // mode the board's place on screen, its last row index and the top line.
    void copyFrom(MainGame& live);
    int eggCount() const { return static_cast<int>(_eggs.size()); }

    // Flies an egg from start (board-node points) at theta through the area's side walls
    // until the rules report a contact: the shot at speed factor 1 (15 points a step), the
    // aiming guide's probe at 0.6 (9 points).
    Flight fly(const engine::Vec2& start, float theta, const engine::Rect& area,
               float speedFactor = 1.0f);
    // Attaches an egg of the kind where the flight ended, measures the board, and puts the
    // board back as copied.
    Outcome attach(const Flight& flight, int kind);

private:
    struct CopiedEgg {
        Cell cell;
        int kind;
        engine::Vec2 position;
        engine::RefPtr<EggSprite> egg;
    };
    void restore(EggSprite* shot, const Cell& placed);

    engine::RefPtr<testing::BoardScene> _scene;
    engine::RefPtr<engine::LayerColor> _cover; // Endless mode's top line
    std::vector<CopiedEgg> _eggs;
    engine::RefPtr<EggSprite> _probe; // the egg that flies
};

} // namespace pellora::bot
