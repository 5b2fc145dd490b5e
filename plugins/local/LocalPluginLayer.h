// The desktop's plug-in layer: nothing to connect to, so init only notes that the layer is
// ready (never the credentials).
#pragma once

#include "plugins/interfaces/PluginLayer.h"

namespace plugins {

class LocalPluginLayer : public PluginLayer {
public:
    void init(const std::string& token, const std::string& key, const std::string& store,
              bool debug) override;
    bool isInitialised() const { return _initialised; }

private:
    bool _initialised = false;
};

} // namespace plugins
