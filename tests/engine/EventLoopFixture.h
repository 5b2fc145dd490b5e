// A running scene on the headless runner, stepped one explicit frame at a time, for the tests
// of actions, listeners and input. The runner gives every test a fresh director.
#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace engine_test {

class EventLoopFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = platform_headless::HeadlessRunner::kFrameSeconds;

    void SetUp() override {
        scene = engine::Scene::create();
        director().runWithScene(scene);
        frame(0.0f); // the scene enters on the next frame
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static engine::ActionManager& actions() { return *director().getActionManager(); }
    static engine::EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // One frame of dt seconds.
    void frame(float dt = kFrame) { runner.stepFrame(dt); }
    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    // A plain node added to parent (the scene when null) at local z-order z.
    engine::Node* addNode(int z = 0, engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::create();
        (parent ? parent : scene.get())->addChild(node, z);
        return node;
    }

    platform_headless::HeadlessRunner runner;
    engine::RefPtr<engine::Scene> scene;
};

} // namespace engine_test
