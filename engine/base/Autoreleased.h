// How a class makes its objects through a static create(). The constructor stays protected;
// create() builds the object with `new` and hands it to autoreleased(), which runs the
// optional set-up step and gives the new object's one reference to the autorelease pool:
//
//   Sprite* Sprite::create() { return engine::autoreleased(new Sprite()); }
//
//   EggSprite* EggSprite::create(int kind) {
//       return engine::autoreleased(new EggSprite(),
//                                   [kind](EggSprite& egg) { return egg.initWithKind(kind); });
//   }
//
// A set-up step that returns bool can fail: on false the object is released at once and
// create() returns null (the step logs why). A step that returns nothing always succeeds.
// Every create() of the engine and the game goes through here, so a new class with a
// create() does the same rather than pairing autorelease() and delete by hand. Code that
// keeps the object beyond the frame holds it in a RefPtr; code that makes an object only for
// itself (a test, a benchmark) uses makeRef<T>() from RefPtr.h instead.
#pragma once

#include <type_traits>

namespace engine {

// Stands in for a set-up step when create() has nothing to set up.
struct NoSetUp {
    template <typename T>
    void operator()(T&) const {}
};

// The made object, autoreleased, or null when made is null or setUp(*made) returned false.
template <typename T, typename SetUp = NoSetUp>
T* autoreleased(T* made, SetUp&& setUp = SetUp()) {
    if (!made) {
        return nullptr;
    }
    if constexpr (std::is_same_v<decltype(setUp(*made)), bool>) {
        if (!setUp(*made)) {
            made->release();
            return nullptr;
        }
    } else {
        setUp(*made);
    }
    made->autorelease();
    return made;
}

} // namespace engine
