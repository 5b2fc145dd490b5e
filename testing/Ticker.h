// A node that counts the frames it was updated in: the screen beneath a popup in tests that
// check whether it is paused. Counting starts once it is scheduled (scheduleUpdate()).
#pragma once

#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"
#include "platform/headless/HeadlessRunner.h"

namespace pellora::testing {

class Ticker : public engine::Node {
public:
    static Ticker* create() {
        return engine::autoreleased(new Ticker(), [](Ticker& ticker) { return ticker.init(); });
    }
    // A scheduled ticker as the one child of a new scene that the director runs (it enters
    // with the next frame); the scene is its parent.
    static Ticker* runAsScreen();

    void update(float) override { ++updates; }

    int updates = 0;

private:
    Ticker() = default;
};

// How many updates the counter (a Ticker, or any node with an `updates` count) ran during one
// frame of the runner.
template <typename Counter>
int updatesInOneFrame(platform_headless::HeadlessRunner& runner, const Counter& counter) {
    const int before = counter.updates;
    runner.step();
    return counter.updates - before;
}

} // namespace pellora::testing
