#include "Classes/gameplay/AimingGuide.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGame.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Maths.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace pellora {
namespace {

// A dot rests at this scale and opacity (0–255) and pulses up to kDotPulseScale.
constexpr float kDotScale = 0.4f;
constexpr float kDotPulseScale = 0.8f;
constexpr uint8_t kDotOpacity = 150;
// Seconds: the first dot's pulse starts after kFirstPulseDelay, each further dot's
// kPulseDelayStep later; a pulse grows in kPulseGrowTime, shrinks in kPulseShrinkTime and rests
// kPulseRestTime.
constexpr float kFirstPulseDelay = 0.1f;
constexpr float kPulseDelayStep = 0.2f;
constexpr float kPulseGrowTime = 0.05f;
constexpr float kPulseShrinkTime = 0.8f;
constexpr float kPulseRestTime = 0.8f;

// The guide wears the egg's colour brought up to full brightness (its hue kept): the white art
// tinted with the kind's colour itself, at the dots' opacity over the board, reads darker than
// the egg (a teal egg gave navy dots, a pink one maroon).
engine::Color3B guideColour(const EggSprite& egg) {
    const engine::Color3B colour = egg.getColor();
    const int brightest = std::max({colour.r, colour.g, colour.b});
    if (brightest == 0) {
        return engine::Color3B::white();
    }
    const auto lighter = [brightest](uint8_t channel) {
        return static_cast<uint8_t>(channel * 255 / brightest);
    };
    return engine::Color3B(lighter(colour.r), lighter(colour.g), lighter(colour.b));
}

void startPulse(engine::Sprite* dot, float delay) {
    dot->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([dot] {
             dot->runAction(engine::RepeatForever::create(
                 engine::Sequence::create({engine::ScaleTo::create(kPulseGrowTime, kDotPulseScale),
                                           engine::ScaleTo::create(kPulseShrinkTime, kDotScale),
                                           engine::DelayTime::create(kPulseRestTime)})));
         })}));
}

} // namespace

float AimingGuide::angleToward(const EggSprite& egg, const engine::Vec2& worldPoint) {
    const engine::Vec2 point = egg.getParent()->convertToNodeSpace(worldPoint);
    const engine::Vec2 at = egg.getPosition();
    return -engine::maths::atan2(at.y - point.y, at.x - point.x);
}

void AimingGuide::aim(const EggSprite& egg, float degrees, engine::Node* board,
                      const engine::Rect& bounds, EggMatrixManager* rules) {
    const engine::Color3B colour = guideColour(egg);
    if (arrow) {
        arrow->setColor(colour);
    }
    if (dots) {
        for (engine::Node* dot : dots->getChildren()) {
            dot->setColor(colour);
        }
    }
    const float theta = degrees * kRadiansPerDegree;
    if (!MainGame::isUsableAngle(theta) || !arrow || !dots || !board || !rules) {
        return;
    }
    arrow->setRotation(degrees - 90.0f);
    dots->removeAllChildren();
    layDots(egg, theta, *board, bounds, *rules);
}

void AimingGuide::clearDots() {
    if (dots) {
        dots->removeAllChildren();
    }
}

void AimingGuide::layDots(const EggSprite& egg, float theta, engine::Node& board,
                          const engine::Rect& bounds, EggMatrixManager& rules) {
    // The probe always rises (the usable angles point upwards), so the walk ends at the top row
    // at the latest.
    const engine::Vec2 start = egg.getWorldPosition();
    const float arrowLength = arrow->getBoundingBox().size.height;
    engine::RefPtr<EggSprite> probe = EggSprite::create(egg.getEggType());
    probe->setVisible(false);
    board.addChild(probe.get());
    probe->setPosition(board.convertToNodeSpace(start));
    probe->calculateMoveParameters(theta, kProbeSpeedFactor);
    float delay = kFirstPulseDelay;
    // Only the probe moves while it flies: its contact tests look up only the eggs near it.
    const EggMatrixManager::SteadyBoard steady(rules);
    for (;;) {
        probe->move(bounds, false);
        const engine::Vec2 cell = rules.findCollisionEgg(probe.get());
        if (cell.x != EggMatrixManager::kNoContact || cell.y != EggMatrixManager::kNoContact) {
            probe->removeFromParent();
            return;
        }
        const engine::Vec2 at = probe->getWorldPosition();
        if ((at - start).length() <= arrowLength) {
            continue;
        }
        engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName("dot.png");
        if (!dot) {
            continue;
        }
        dot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        dot->setPosition(dots->convertToNodeSpace(at));
        dot->setOpacity(kDotOpacity);
        dot->setScale(kDotScale);
        dot->setColor(guideColour(egg));
        dots->addChild(dot);
        startPulse(dot, delay);
        delay += kPulseDelayStep;
    }
}

} // namespace pellora
