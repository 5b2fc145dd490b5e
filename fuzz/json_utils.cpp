// Fuzz target: any bytes handed to the JSON helper give a map and a vector (empty for what
// is not JSON of that root kind), never a crash, however deep or odd the document.
#include "brimwell/JsonUtils.h"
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    brimwell::JsonUtils::parseValueMapFromJsonContent(text);
    brimwell::JsonUtils::parseValueVectorFromJsonContent(text);
    return 0;
}
