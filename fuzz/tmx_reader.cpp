// Fuzz target for the TMX map reader: any bytes must give a map or an error result,
// never a crash, a hang or a read outside a buffer.
#include "engine/base/Log.h"
#include "engine/readers/TmxReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setMinimumLogLevel(engine::LogLevel::Warning);
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const engine::TmxResult result =
        engine::TmxReader::readString(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.ok()) {
        // A map that reads must hold exactly one id per cell.
        if (result.map.tiles.size() !=
            static_cast<size_t>(result.map.width) * static_cast<size_t>(result.map.height)) {
            __builtin_trap();
        }
    }
    return 0;
}
