// Fuzz target: any bytes as a texture atlas's property list. Never a crash; a broken atlas
// adds no frame, and every frame a good one adds has a finite, non-negative size.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SpriteFrameCache.h"
#include "fuzz/driver/MemoryFileSystem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isSize(const engine::Size& size) {
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 &&
           size.height >= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    fuzzing::MemoryFileSystem files;
    const std::string atlas = std::string(files.kFolder) + "atlas.plist";
    files.files[atlas] = std::vector<uint8_t>(data, data + size);
    engine::PlatformServices services;
    services.files = &files;
    engine::Platform::install(services);

    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(atlas);
    if (!cache.isSpriteFramesWithFileLoaded(atlas) && cache.size() != 0)
        std::abort(); // frames from an atlas that was refused
    engine::Value root;
    std::string error;
    if (cache.size() != 0 &&
        engine::PropertyList::parse(std::string(data, data + size), root, error)) {
        for (const auto& [name, frame] : root.asValueMap().at("frames").asValueMap()) {
            (void)frame;
            const engine::SpriteFrame* added = cache.getSpriteFrameByName(name);
            if (added == nullptr || !isSize(added->getRect().size) ||
                !isSize(added->getOriginalSize()))
                std::abort(); // a frame the atlas names but the cache lacks, or a broken size
        }
    }
    cache.removeSpriteFrames();
    engine::AutoreleasePool::current().drain();
    engine::Platform::reset();
    return 0;
}
