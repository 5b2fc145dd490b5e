// NullHostServices: opening a link is reported as impossible.
#include "engine/platform/NullHostServices.h"

#include "engine/base/Log.h"

namespace engine {

bool NullHostServices::openUrl(const std::string& url) {
    logInfo("host", "no host to open %s", url.c_str());
    return false;
}

} // namespace engine
