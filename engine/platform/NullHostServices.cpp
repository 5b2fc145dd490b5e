// NullHostServices: opening a link is reported as impossible.
#include "engine/platform/NullHostServices.h"

#include "engine/base/Log.h"

namespace engine {

bool NullHostServices::openUrl(const std::string&) {
    logInfo("host", "no host to open an address");
    return false;
}

} // namespace engine
