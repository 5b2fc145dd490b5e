// What the desktop game logs as it runs: how long the first frame took from the start of the
// process, and each change of screen (the class of the running scene's first child).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class SceneLog {
public:
    explicit SceneLog(std::chrono::steady_clock::time_point processStart)
        : _processStart(processStart) {}

    // After each frame shown; framesShown is 1 for the first.
    void frameShown(uint64_t framesShown);

private:
    std::chrono::steady_clock::time_point _processStart;
    std::string _screen;
};
