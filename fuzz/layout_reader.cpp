// Fuzz target: any bytes as a layout document must give a tree or nothing, never a crash,
// however deep the file nests its nodes or brackets.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setMinimumLogLevel(engine::LogLevel::Error);
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        // One frame the seeds name, so that sprites and frame tracks are built, not only
        // refused.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("atlas.png", engine::Rect(0, 0, 10, 10)), "item_1.png");
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
        engine::RefPtr<engine::Node> root = reader->readNodeGraphFromString(text, "fuzz.layout");
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
