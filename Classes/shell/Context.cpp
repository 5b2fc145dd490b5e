// The game context's start-up work.
#include "Classes/shell/Context.h"

#include "Classes/services/Audio.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/LayoutLoaders.h"
#include "Classes/shell/ResourceFolders.h"
#include "Classes/shell/StartupAtlases.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureKey.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RenderSink.h"
#include "engine/scene/SpriteFrameCache.h"

#include <string>
#include <vector>

namespace pellora {

Context* Context::create() {
    return engine::autoreleased(new Context(), [](Context& context) { return context.init(); });
}

bool Context::init() {
    // Encrypted textures are read with the app's key; without one in the configuration (logged
    // there) the reader has none, which plain PNG atlases do not need.
    if (const auto& key = GameConfig::shared().textureKey()) {
        for (int part = 0; part < 4; ++part) {
            engine::TextureKey::setKeyPart(part, (*key)[static_cast<size_t>(part)]);
        }
    }
    initSearchPaths();
    initSpriteFrameCaches();
    _persistence = TovPersistence::create();
    Audio::getInstance();
    registerLayoutLoaders();
    return true;
}

void Context::initSearchPaths() {
    auto& files = engine::FileUtils::getInstance();
    for (const char* folder : {"fonts", "layouts", "sounds", "tmx"}) {
        files.addSearchPath(folder);
    }
    auto& director = engine::Director::getInstance();
    float frameHeight = 0.0f;
    if (engine::View* view = director.getView()) {
        frameHeight = view->getFrameSize().height;
    } else {
        engine::logError("context", "no view yet; using the small art");
    }
    const ResourceFolders sized = ResourceFolders::forFrameHeight(frameHeight);
    director.setContentScaleFactor(sized.contentScale);
    for (const std::string& folder : sized.folders) {
        files.addSearchPath(folder);
    }
}

void Context::initSpriteFrameCaches() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    std::vector<std::string> pictures;
    for (const std::string& name : startupAtlasNames(CURRENT_ITEM_TYPE)) {
        cache.addSpriteFramesWithFile(name + ".plist");
        const std::string picture = cache.getAtlasTextureFile(name + ".plist");
        if (!picture.empty()) {
            pictures.push_back(picture);
        }
    }
    // The renderer loads the atlas pictures now, all at once, rather than on the first frame
    // of each screen that draws from them.
    if (engine::RenderSink* renderer = engine::Platform::renderer()) {
        renderer->prepareTextures(pictures);
    }
}

void Context::registerLayoutLoaders() {
    pellora::registerLayoutLoaders();
}

} // namespace pellora
