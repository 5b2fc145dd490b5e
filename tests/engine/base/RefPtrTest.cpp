// Ownership helpers: adopting a reference, makeRef, and create() through autoreleased().
#include "engine/base/RefPtr.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

// A plain reference-counted object that reports its destruction.
class Watched : public engine::Ref {
public:
    explicit Watched(bool& gone) : _gone(gone) {}
    ~Watched() override { _gone = true; }

private:
    bool& _gone;
};

TEST(RefPtr, AdoptedAndMadeObjectsGoWithTheirLastHolder) {
    bool adoptedGone = false;
    bool madeGone = false;
    {
        // adopt takes over the reference the new object starts with and adds none, so the count
        // reads 1.
        auto adopted = engine::RefPtr<Watched>::adopt(new Watched(adoptedGone));
        auto made = engine::makeRef<Watched>(madeGone);
        EXPECT_EQ(adopted->getReferenceCount(), 1u);
        EXPECT_EQ(made->getReferenceCount(), 1u);
        EXPECT_FALSE(engine::AutoreleasePool::current().contains(made.get()));

        engine::RefPtr<Watched> shared = made;
        EXPECT_EQ(made->getReferenceCount(), 2u);
        // shared still holds the object, so it survives this and goes when the block ends.
        made = nullptr;
        EXPECT_FALSE(madeGone);
    }
    EXPECT_TRUE(adoptedGone);
    EXPECT_TRUE(madeGone);
}

// A set-up that returns nothing counts as success, while one that returns false makes autoreleased
// release the object and return null. A null object is passed through as null.
TEST(Autoreleased, HandsTheObjectToThePoolOrReleasesItWhenSetUpFails) {
    bool keptGone = false;
    bool failedGone = false;
    int setUps = 0;
    Watched* kept = engine::autoreleased(new Watched(keptGone), [&](Watched&) { ++setUps; });
    Watched* failed = engine::autoreleased(new Watched(failedGone), [](Watched&) { return false; });

    EXPECT_EQ(setUps, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(kept));
    EXPECT_EQ(failed, nullptr);
    EXPECT_TRUE(failedGone); // released at once, never in the pool
    EXPECT_EQ(engine::autoreleased<Watched>(nullptr), nullptr);

    // No frame loop runs here, so the pool is drained by hand. This must happen before the
    // function returns, because the destructor writes to the local keptGone.
    engine::AutoreleasePool::current().drain();
    EXPECT_TRUE(keptGone);
}

} // namespace
