// Fuzz target: any bytes as the configuration file config/pellora.json. Never a crash, however
// deep or odd the document: what is not of its form counts as absent.
#include "Classes/shell/GameConfig.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const pellora::GameConfig config =
        pellora::GameConfig::fromText(std::string(reinterpret_cast<const char*>(data), size), "f");
    config.serviceConfig(0);
    config.serviceConfig(1);
    return 0;
}
