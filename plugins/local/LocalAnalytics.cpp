/*
 * Turns each report into one JSON object and appends it to a text file. The log methods only list
 * their fields in the order they should appear; append() adds the time and the call's name, writes
 * the line and deals with failures. It also settles the path on first use, so a report made before
 * init() still finds its file.
 */
#include "plugins/local/LocalAnalytics.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"

#include <fstream>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utility>

namespace plugins {

LocalAnalytics::LocalAnalytics(std::string logPath) : _path(std::move(logPath)) {}

void LocalAnalytics::init() {
    append("init", {});
}

void LocalAnalytics::logScreen(const std::string& name) {
    // The field points at the caller's string instead of copying it, which works because append()
    // is done with it before this call returns.
    append("logScreen", {{"name", &name, 0}});
}

void LocalAnalytics::logEvent(const std::string& category, const std::string& action,
                              const std::string& label, int32_t value) {
    // logEvent("ui", "tap", "play", 3) gives the time, then
    // "call":"logEvent","category":"ui","action":"tap","label":"play","value":3. Tools that read
    // the log depend on these keys.
    append("logEvent", {{"category", &category, 0},
                        {"action", &action, 0},
                        {"label", &label, 0},
                        {"value", nullptr, value}});
}

void LocalAnalytics::logTiming(const std::string& category, int32_t interval,
                               const std::string& name, const std::string& label) {
    append("logTiming", {{"category", &category, 0},
                         {"interval", nullptr, interval},
                         {"name", &name, 0},
                         {"label", &label, 0}});
}

void LocalAnalytics::logSocial(const std::string& network, const std::string& action,
                               const std::string& target) {
    append("logSocial", {{"network", &network, 0}, {"action", &action, 0}, {"target", &target, 0}});
}

void LocalAnalytics::append(const char* call, std::initializer_list<Field> fields) {
    if (_path.empty()) {
        _path = engine::FileUtils::getInstance().getWritablePath() + kDefaultFileName;
    }
    rapidjson::StringBuffer line;
    rapidjson::Writer<rapidjson::StringBuffer> writer(line);
    writer.StartObject();
    writer.Key("time");
    writer.Int64(engine::Platform::clock().wallMilliseconds());
    writer.Key("call");
    writer.String(call);
    for (const Field& field : fields) {
        writer.Key(field.key);
        // The pointer decides, not the content: an empty string is still written as text, and the
        // number beside it is ignored.
        if (field.text) {
            writer.String(field.text->c_str(),
                          static_cast<rapidjson::SizeType>(field.text->size()));
        } else {
            writer.Int(field.number);
        }
    }
    writer.EndObject();

    // The file is opened anew for each report, in append mode so earlier lines stay. Binary mode
    // keeps the line end a single \n on every platform.
    std::ofstream out(_path, std::ios::app | std::ios::binary);
    out.write(line.GetString(), static_cast<std::streamsize>(line.GetSize()));
    out.put('\n');
    // Flushed before the test below, since an error in writing buffered data shows in the stream's
    // state only then.
    out.flush();
    if (!out) {
        // Once per plug-in: a log that cannot be written stays unwritable for the session.
        if (!_failureReported) {
            engine::logError("analytics", "cannot append to %s; reports are dropped",
                             _path.c_str());
            _failureReported = true;
        }
    }
}

} // namespace plugins
