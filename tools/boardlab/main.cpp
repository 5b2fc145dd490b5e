// pellora-boardlab: replays a board and a shot on the real board model, so that a report such
// as "the egg stuck in the wrong cell" can be reproduced without the game's screens.
//
// Commands, one per line on standard input (blank lines and '#' comments are skipped):
//   mode level | mode endless   a fresh empty board (12 × 8 or 18 × 8), last row index 0,
//                               board rectangle x 40, y 100, width 240; board = world points
//   seed S                      reseeds the shared random engine
//   level N                     (Level) built-in level N laid out as the Level scene does
//   last L                      (Endless) sets the last row index
//   put C R K                   an egg of kind K in cell (C, R) at its layout position
//   shoot K THETA X Y           an egg of kind K from (X, Y) at angle THETA (radians), flown
//                               15 points per step until it touches, then attached; prints
//                               "hit C R" or "nohit", "stuck C R" or "nofree", "events: ..."
//   tick N                      N board ticks, 31 ms apart; prints "events: ..."
//   board                       rows 0 … R: "r:" and one field per column (kind digit,
//                               "." empty, "_" column 0 of a short row)
//   state                       eggs=N counts=a,…,h shots=S drops=D frozen=0|1
// Anything else prints a line starting with "error:" and the lab goes on. Events print as
// NAME or NAME=payload, in the order they were fired.
#include "engine/base/Log.h"
#include "tools/boardlab/BoardLab.h"

#include <iostream>
#include <string>

int main() {
    // Egg pictures are not loaded: the board model works without them.
    engine::setLogSink([](engine::LogLevel level, const std::string& tag, const std::string& m) {
        if (tag != "sprites") {
            std::cerr << "[" << static_cast<int>(level) << "] " << tag << ": " << m << "\n";
        }
    });
    boardlab::BoardLab lab;
    for (std::string line; std::getline(std::cin, line);) {
        lab.run(line, std::cout);
    }
    return 0;
}
