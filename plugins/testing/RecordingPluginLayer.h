// A plug-in layer for tests. The credentials are kept for the test to check but written to the
// call log only as "<token>" and "<key>", because tools print that log.
#pragma once

#include "plugins/interfaces/PluginLayer.h"
#include "plugins/testing/CallLog.h"

#include <memory>
#include <string>

namespace plugins {

class RecordingPluginLayer : public PluginLayer {
public:
    explicit RecordingPluginLayer(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init(const std::string& token, const std::string& key, const std::string& store,
              bool debug) override {
        _token = token;
        _key = key;
        _log->add("PluginLayer", "init", "<token>", "<key>", store, debug);
    }

    const std::string& token() const { return _token; }
    const std::string& key() const { return _key; }

private:
    std::shared_ptr<CallLog> _log;
    std::string _token;
    std::string _key;
};

} // namespace plugins
