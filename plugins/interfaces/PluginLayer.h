// The service plug-in layer itself: got ready once at start with the edition's credentials,
// before any service is used.
#pragma once

#include <string>

namespace plugins {

class PluginLayer {
public:
    virtual ~PluginLayer() = default;
    // token: 32 hex digits, key: 16 hex digits (never logged), store: the store selector
    // ("all"), debug: the layer's own debug output.
    virtual void init(const std::string& token, const std::string& key, const std::string& store,
                      bool debug) = 0;
};

} // namespace plugins
