// The board lab's command interpreter: one command per line, drives the real board model on
// the headless runner and writes the lines of the lab's protocol (see main.cpp).
#pragma once

#include "engine/base/RefPtr.h"
#include "testing/BoardScene.h"
#include "testing/GameEventLog.h"
#include "testing/GameRunner.h"

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace boardlab {

class BoardLab {
public:
    BoardLab();
    ~BoardLab();
    BoardLab(const BoardLab&) = delete;
    BoardLab& operator=(const BoardLab&) = delete;

    // Runs one command line and writes its output lines. Blank lines and lines starting with
    // '#' are skipped silently.
    void run(const std::string& line, std::ostream& out);

private:
    using Args = std::vector<std::string>;

    void mode(const Args& args, std::ostream& out);
    void seed(const Args& args, std::ostream& out);
    void level(const Args& args, std::ostream& out);
    void last(const Args& args, std::ostream& out);
    void put(const Args& args, std::ostream& out);
    void shoot(const Args& args, std::ostream& out);
    void tick(const Args& args, std::ostream& out);
    void board(std::ostream& out);
    void state(std::ostream& out);

    void listenToEvents();
    // "events:" and every event recorded since the last such line.
    void printEvents(std::ostream& out);
    void dropBoard();

    pellora::testing::GameRunner _runner;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<pellora::testing::BoardScene> _game;
    pellora::testing::GameEventLog _events;
};

} // namespace boardlab
