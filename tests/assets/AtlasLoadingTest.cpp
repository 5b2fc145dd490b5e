// Loads the generated atlases the way the game does at start-up (search folder and content
// scale by screen size, shared atlases then the edition's) through the engine's sprite-frame
// cache: every frame the game uses is found, and the egg pictures are one cell wide.
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/assets/FrameList.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace assets_test;

class AtlasLoading : public ::testing::Test {
protected:
    // Ends with no frames, search paths or content scale left over.
    platform_headless::HeadlessRunner runner;

    // Start-up for one screen size: the size folder, its scale, then the atlases.
    void loadEdition(const Scale& scale, const Edition& edition) {
        // Frames of an earlier load are autoreleased: let them go before loading again.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::AutoreleasePool::current().drain();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.reset();
        files.setResourceRoot(kRoot);
        engine::Director::getInstance().setContentScaleFactor(static_cast<float>(scale.factor));
        files.addSearchPath(scale.folder);
        for (const char* atlas : kSharedAtlases) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(atlas) +
                                                                            ".plist");
        }
        for (const char* atlas : {edition.theme, edition.artwork}) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(atlas) +
                                                                            ".plist");
        }
    }
};

TEST_F(AtlasLoading, EveryFrameLoadsInBothEditionsAtEveryScale) {
    const auto sections = frameList();
    ASSERT_FALSE(sections.empty());
    for (const Scale& scale : kScales) {
        for (const Edition& edition : kEditions) {
            SCOPED_TRACE(std::string(scale.folder) + ", " + edition.theme + " edition");
            loadEdition(scale, edition);
            for (const auto& [section, names] : sections) {
                for (const std::string& name : names) {
                    engine::SpriteFrame* frame =
                        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
                    ASSERT_NE(frame, nullptr) << name;
                    EXPECT_FALSE(frame->isRotated()) << name;
                }
            }
            // One board cell is 30 points wide: every egg picture fits it at every scale.
            for (const std::string& name : sections.at("theme")) {
                if (name.rfind("item_", 0) != 0 && name.rfind("frozen_", 0) != 0) {
                    continue;
                }
                engine::SpriteFrame* frame =
                    engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
                ASSERT_NE(frame, nullptr) << name;
                EXPECT_FLOAT_EQ(frame->getOriginalSize().width, 30.0f) << name;
                EXPECT_FLOAT_EQ(frame->getOriginalSize().height, 30.0f) << name;
            }
        }
    }
}

} // namespace
