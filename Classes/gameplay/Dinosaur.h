// The thrower at the bottom of the game screen: it holds the next egg in its hand and throws
// it into the launcher with a short jump. Built from "Dinosaur.layout" (members "itemNode", the
// hand, and "dummySprite", where a held egg sits); its timelines "Normal" and "ThrowItem" play
// through the timeline player the game scene sets as its user object.
#pragma once

#include "Classes/screens/LayoutMembers.h"
#include "engine/layout/LayoutCallbacks.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
}

namespace pellora {

class EggSprite;

class Dinosaur : public engine::Node,
                 public engine::LayoutMemberAssigner,
                 public engine::LayoutLoadListener {
public:
    using Callback = std::function<void(engine::Node* egg)>;

    // Seconds from the start of a throw until the egg leaves the hand.
    static constexpr float kThrowDelay = 0.16666667f;
    // The jump from the hand into the launcher: seconds and height in points.
    static constexpr float kJumpDuration = 0.15f;
    static constexpr float kJumpHeight = 30.0f;

    // An empty character (the layout loader's factory); autoreleased.
    static Dinosaur* create();
    const char* getClassName() const override { return "Dinosaur"; }

    // Replaces whatever the hand holds by a new egg of the kind, centred on the held place.
    void setItem(int kind);
    // The first egg among the hand's children, or nullptr.
    EggSprite* getItem() const;
    // Changes the kind of the held egg in place (not its picture); nothing without an egg.
    void switchItem(int kind);
    // Empties the hand.
    void clear();
    // Plays the idle timeline.
    void normal();
    // Run with the egg when a thrown egg has landed; read at that moment, so a callback set
    // during a throw is the one that runs.
    void setCallback(Callback landed) { callback = std::move(landed); }
    // Throws the held egg into target: the "ThrowItem" timeline and the throw sound at once;
    // after kThrowDelay the egg moves from the hand into target at the same world position and
    // jumps to target's origin. Nothing without an egg.
    void throwItem(engine::Node* target);

    const engine::Vec2& getItemPosition() const { return itemPosition; }
    engine::Node* getItemNode() const { return itemNode; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    // Reads the held place from "dummySprite"; reports a member the layout did not bind.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    Dinosaur() = default;

private:
    void playTimeline(const std::string& name);
    void land(EggSprite* egg, engine::Node* target);

    // Bound by the layout reader; nodes of the character's own tree.
    engine::Node* itemNode = nullptr;
    engine::Sprite* dummySprite = nullptr;
    LayoutMembers members;
    engine::Vec2 itemPosition;
    Callback callback;
};

} // namespace pellora
