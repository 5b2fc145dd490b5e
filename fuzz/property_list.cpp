// Fuzz target: any bytes read as a property list give a value or an error, never a crash,
// and whatever parses writes back out and parses to the same value.
#include "engine/base/Value.h"
#include "engine/files/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value value;
    std::string error;
    if (!engine::PropertyList::parse(text, value, error)) {
        return 0;
    }
    engine::Value again;
    if (!engine::PropertyList::parse(engine::PropertyList::write(value), again, error) ||
        !(again == value)) {
        std::abort(); // a value that does not survive its own round trip
    }
    return 0;
}
