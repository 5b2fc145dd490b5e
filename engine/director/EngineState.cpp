/*
 * Resets the engine's singletons one after another in a fixed order: the director goes first,
 * because its scenes get their exit moments and cleanup there and may still call the services
 * reset after it.
 */
#include "engine/director/EngineState.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/files/TextureKey.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

void resetEngineState() {
    Director::getInstance().reset();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    SettingsStore::getInstance().close();
    AudioEngine::getInstance().reset();
    FileUtils::getInstance().reset();
    TextureKey::reset();
    NodeLoaderLibrary::getInstance().reset();
}

} // namespace engine
