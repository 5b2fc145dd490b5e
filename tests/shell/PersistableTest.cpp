// Objects saved as property-list files in the writable folder.
#include "Classes/shell/Persistable.h"

#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class Scores : public Persistable {
public:
    static engine::RefPtr<Scores> make() { return engine::makeRef<Scores>(); }
    engine::ValueMap toValueMap() override { return state; }
    bool fromValueMap(const engine::ValueMap& map) override {
        state = map;
        ++loads;
        return !map.empty();
    }
    engine::ValueMap state;
    int loads = 0;
};

TEST(Persistable, SavesAndLoadsThroughTheWritableFolder) {
    const std::string writable = engine::FileUtils::getInstance().getWritablePath();
    auto saved = Scores::make();
    saved->state = {{"best", engine::Value(4200)}, {"name", engine::Value("Ada")}};
    ASSERT_TRUE(saved->save("scores.plist"));
    EXPECT_TRUE(std::filesystem::exists(writable + "scores.plist"));

    auto loaded = Scores::make();
    EXPECT_TRUE(loaded->load("scores.plist"));
    EXPECT_EQ(loaded->state, saved->state);

    // A missing file hands an empty map to fromValueMap, whose answer load returns.
    EXPECT_FALSE(loaded->load("never-saved.plist"));
    EXPECT_EQ(loaded->loads, 2);
    EXPECT_TRUE(loaded->state.empty());

    // A folder in the way: the write fails and says so.
    std::filesystem::create_directories(writable + "blocked");
    EXPECT_FALSE(saved->save("blocked"));
}

} // namespace
