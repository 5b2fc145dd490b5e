/*
 * Marks the layer as initialised and logs the store and the debug flag; the first two arguments
 * stay unnamed and unread.
 */
#include "plugins/local/LocalPluginLayer.h"

#include "engine/base/Log.h"

namespace plugins {

void LocalPluginLayer::init(const std::string&, const std::string&, const std::string& store,
                            bool debug) {
    _initialised = true;
    engine::logInfo("services", "desktop service layer ready (store %s, debug %s)", store.c_str(),
                    debug ? "on" : "off");
}

} // namespace plugins
