/*
 * Keeps the held egg as a child of itemNode and passes it on in two action sequences, both run by
 * the egg itself. throwItem waits out the delay, land then moves the egg into the target's tree
 * and starts the jump, and the last step of that jump runs callback. Until land runs the egg still
 * counts as held, so getItem finds it and setItem or clear takes it away. Without itemNode the
 * hand methods do nothing.
 */
#include "Classes/gameplay/Dinosaur.h"

#include "Classes/board/EggSprite.h"
#include "Classes/services/Audio.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

const char* const kLayoutFile = "Dinosaur.layout";

} // namespace

Dinosaur* Dinosaur::create() {
    return engine::autoreleased(new Dinosaur(), [](Dinosaur& dinosaur) { return dinosaur.init(); });
}

void Dinosaur::setItem(int kind) {
    // Emptying first keeps one egg in the hand, since getItem answers with the first it finds.
    clear();
    if (!itemNode) {
        return;
    }
    EggSprite* egg = EggSprite::create(kind);
    egg->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    egg->setPosition(itemPosition);
    itemNode->addChild(egg);
}

EggSprite* Dinosaur::getItem() const {
    if (!itemNode) {
        return nullptr;
    }
    for (engine::Node* child : itemNode->getChildren()) {
        // Children of the hand that are not eggs are passed over by the cast.
        if (auto* egg = dynamic_cast<EggSprite*>(child)) {
            return egg;
        }
    }
    return nullptr;
}

void Dinosaur::switchItem(int kind) {
    if (EggSprite* egg = getItem()) {
        egg->setEggType(kind);
    }
}

void Dinosaur::clear() {
    if (itemNode) {
        itemNode->removeAllChildren();
    }
}

void Dinosaur::normal() {
    playTimeline("Normal");
}

void Dinosaur::playTimeline(const std::string& name) {
    // Without a timeline player as user object the request is dropped silently, and a throw still
    // goes on.
    if (auto* player = dynamic_cast<engine::TimelinePlayer*>(getUserObject())) {
        player->runTimeline(name);
    }
}

void Dinosaur::throwItem(engine::Node* target) {
    EggSprite* egg = getItem();
    if (!egg || !target) {
        return;
    }
    playTimeline("ThrowItem");
    Audio::getInstance()->playSoundWhenOn(SoundId::CollisionOne);
    // The character and the target are held until the landing step, so a scene torn down
    // mid-throw leaves nothing dangling.
    engine::RefPtr<Dinosaur> self(this);
    engine::RefPtr<engine::Node> into(target);
    // The egg is captured as a plain pointer because it runs this sequence itself; a counted
    // reference would make the egg and its own action keep each other alive.
    egg->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kThrowDelay),
         engine::CallFunc::create([self, into, egg] { self->land(egg, into.get()); })}));
}

void Dinosaur::land(EggSprite* egg, engine::Node* target) {
    if (!egg->getParent()) {
        return; // no longer in the hand
    }
    // Read while the egg still hangs in the hand, as the world position depends on its parents.
    const engine::Vec2 world = egg->getWorldPosition();
    // Leaving the hand gives up the parent's reference, so this one keeps the egg alive until
    // target takes it.
    engine::RefPtr<EggSprite> keep(egg);
    // Without cleanup: the egg's own running step (this one) must not be stopped under it.
    egg->removeFromParentAndCleanup(false);
    egg->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    egg->setPosition(target->convertToNodeSpace(world));
    target->addChild(egg);
    engine::RefPtr<Dinosaur> self(this);
    egg->runAction(engine::Sequence::create(
        {engine::JumpTo::create(kJumpDuration, engine::Vec2(0.0f, 0.0f), kJumpHeight, 1),
         engine::CallFunc::create([self, egg] {
             if (self->callback) {
                 // A copy: the callback may set the next one.
                 const Callback landed = self->callback;
                 landed(egg);
             }
         })}));
}

bool Dinosaur::onAssignMember(engine::Ref* target, const std::string& memberName,
                              engine::Node* node) {
    if (target != this) {
        return false;
    }
    const LayoutMembers::Binding bound =
        members.bindAs(memberName, node, {{"itemNode", itemNode}, {"dummySprite", dummySprite}});
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    // A node of the wrong kind still counts as handled, because the name is one of this class's
    // members; only an unknown name gives false.
    return bound != LayoutMembers::Binding::NotAMember;
}

void Dinosaur::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    members.reportMissing(kLayoutFile, {"itemNode"}, "no egg is held");
    members.reportMissing(kLayoutFile, {"dummySprite"}, "eggs sit at (0, 0)");
    if (dummySprite) {
        // Copied once at load, so moving dummySprite later does not move the held place.
        itemPosition = dummySprite->getPosition();
    }
}

} // namespace pellora
