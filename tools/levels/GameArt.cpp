/*
 * Sets up the engine's shared file search, content scale and sprite frame cache so that a tool can
 * read the game's atlases without starting the game. The search paths have to be in place before
 * the atlases are loaded by name. Callers pair a successful loadGameArt() with unloadGameArt().
 */
#include "tools/levels/GameArt.h"

#include "Classes/board/TovUtils.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/ResourceFolders.h"
#include "Classes/shell/StartupAtlases.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdlib>

namespace leveltools {

namespace {
constexpr float kDesignHeight = 480.0f; // points
}

// A variable that is set but empty counts as unset, and the root fixed at build time is used.
std::string gameResourceRoot() {
    const char* root = std::getenv("PELLORA_RESOURCE_ROOT");
    return root && *root ? root : PELLORA_BUILD_RESOURCE_ROOT;
}

bool loadGameArt(int scale, std::string& error) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.reset();
    files.setResourceRoot(gameResourceRoot());
    files.addSearchPath("fonts");
    // Scale 2 asks for the folders of a frame 480 × 2 = 960 pixels high.
    const pellora::ResourceFolders sized =
        pellora::ResourceFolders::forFrameHeight(kDesignHeight * static_cast<float>(scale));
    engine::Director::getInstance().setContentScaleFactor(sized.contentScale);
    for (const std::string& folder : sized.folders) {
        files.addSearchPath(folder);
    }
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // Without this, frames from an earlier load could satisfy the check below.
    frames.removeSpriteFrames();
    for (const std::string& atlas : pellora::startupAtlasNames(pellora::CURRENT_ITEM_TYPE)) {
        frames.addSpriteFramesWithFile(atlas + ".plist");
    }
    for (int kind = 0; kind < 8; ++kind) {
        const std::string name = pellora::TovUtils::getEggsResourceFileName(kind);
        if (frames.getSpriteFrameByName(name) == nullptr) {
            error = "the egg picture " + name + " is not in the art below " + gameResourceRoot() +
                    " (build the target pellora_assets)";
            return false;
        }
    }
    return true;
}

// Sprite frame pointers taken from the cache must not be used after this.
void unloadGameArt() {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::FileUtils::getInstance().reset();
}

} // namespace leveltools
