// Egg flight, blinking and the physics of leaving the board.
#include "Classes/board/EggSprite.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggKind.h"
#include "Classes/board/TovUtils.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/Edition.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Random.h"
#include "engine/math/Maths.h"

#include <array>
#include <cmath>

namespace pellora {
namespace {

// Drawing order of an egg that leaves the board: above everything else on the board.
constexpr int kLeavingZOrder = 100;

// Uniform in [0, 1). A draw just below 1 in double precision would round up to 1 in single
// precision, so it is kept at the largest float below 1.
float unitRandom() {
    const float u = static_cast<float>(engine::Random::randomReal(0.0, 1.0));
    return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
}

using ColourTable = std::array<engine::Color3B, kEggKindCount>;

// The kind colours of the edition: the egg theme's or the bubble theme's. Built once, on the
// first call (thread-safe static initialisation).
const ColourTable& colourTable() {
    static const ColourTable table = CURRENT_ITEM_TYPE == 0 ? ColourTable{{{230, 11, 31},
                                                                           {17, 98, 173},
                                                                           {173, 56, 139},
                                                                           {240, 117, 51},
                                                                           {48, 48, 48},
                                                                           {95, 96, 99},
                                                                           {24, 135, 55},
                                                                           {55, 10, 43}}}
                                                            : ColourTable{{{47, 111, 201},
                                                                           {10, 43, 80},
                                                                           {22, 33, 16},
                                                                           {153, 0, 17},
                                                                           {164, 10, 71},
                                                                           {42, 95, 29},
                                                                           {253, 141, 23},
                                                                           {49, 22, 65}}};
    return table;
}

engine::Sprite* createLight() {
    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("item_light.png");
    return light ? light : engine::Sprite::create();
}

} // namespace

EggSprite* EggSprite::create() {
    return engine::autoreleased(new EggSprite(), [](EggSprite& egg) { return egg.init(); });
}

EggSprite* EggSprite::create(int kind) {
    return engine::autoreleased(new EggSprite(),
                                [kind](EggSprite& egg) { return egg.initWithKind(kind); });
}

EggSprite::~EggSprite() = default;

bool EggSprite::initWithKind(int kind) {
    if (!init()) {
        return false;
    }
    // A picture the cache does not hold is logged and leaves a plain sprite: the egg still
    // plays its part on the board.
    setSpriteFrame(TovUtils::getEggsResourceFileName(kind));
    _kind = kind;
    _blinkPending = false;
    _firstStep = true;
    _count = 1;
    return true;
}

void EggSprite::setSpeed(const engine::Vec2& speed) {
    _speedX = speed.x;
    _speedY = speed.y;
}

void EggSprite::calculateMoveParameters(float angle, float speedFactor) {
    _angle = angle;
    _speedX = -engine::maths::cos(angle) * kFlightSpeed * speedFactor;
    _speedY = engine::maths::sin(angle) * kFlightSpeed * speedFactor;
}

void EggSprite::move(const engine::Rect& area, bool withSound) {
    const engine::Vec2 next = getPosition() + engine::Vec2(_speedX, _speedY);
    setPosition(next);
    if (next.x < area.origin.x + kEggRadius ||
        next.x > area.origin.x + area.size.width - kEggRadius) {
        _speedX = -_speedX;
        if (withSound) {
            Audio::getInstance()->playSound(SoundId::HitBound);
        }
    }
}

void EggSprite::updateEgg() {
    if (_blinkPending) {
        _blinkPending = false;
        auto* light = dynamic_cast<engine::Sprite*>(getChildByTag(kLightTag));
        if (!light) {
            light = createLight();
            light->setTag(kLightTag);
            light->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
            addChild(light);
        }
        light->setVisible(true);
        _lightShown = true;
    } else if (_lightShown) {
        if (engine::Node* light = getChildByTag(kLightTag)) {
            light->setVisible(false);
        }
        setSpriteFrame(TovUtils::getEggsResourceFileName(_kind));
        _lightShown = false;
    }
}

void EggSprite::fall() {
    if (_firstStep) {
        _speedY = -(1.0f + 11.0f * unitRandom());
        setLocalZOrder(kLeavingZOrder);
        _firstStep = false;
    }
    _speedY -= kGravity;
    setPosition(getPosition() + engine::Vec2(_speedX, _speedY));
}

void EggSprite::jump() {
    if (_firstStep) {
        // u1 then u2: the sideways speed is drawn first.
        _speedX = 15.0f * unitRandom() - 7.5f;
        _speedY = 6.0f + 12.0f * unitRandom();
        setLocalZOrder(kLeavingZOrder);
        _firstStep = false;
    }
    _speedY -= kGravity;
    setPosition(getPosition() + engine::Vec2(_speedX, _speedY));
}

engine::Color3B EggSprite::getColor() const {
    return isEggKind(_kind) ? colourTable()[_kind] : engine::Color3B::white();
}

} // namespace pellora
