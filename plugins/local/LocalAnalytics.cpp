/*
 * Turns each report into one JSON object and hands it to an append-only log. The public methods
 * only name their fields; append() does the rest, adding the time and the call's name. Lines the
 * log refuses go to a queue in memory, bounded by the same size as the file.
 */
#include "plugins/local/LocalAnalytics.h"

#include "engine/files/FileUtils.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utility>

namespace plugins {

LocalAnalytics::LocalAnalytics(std::string logPath) : _path(std::move(logPath)) {}

void LocalAnalytics::init() {
    append("init", {});
}

void LocalAnalytics::logScreen(const std::string& name) {
    // Fields point at the caller's strings without copying them, which holds because append() has
    // written them out before it returns.
    append("logScreen", {{"name", &name, 0}});
}

void LocalAnalytics::logEvent(const std::string& category, const std::string& action,
                              const std::string& label, int32_t value) {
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
    // Whichever report comes first fixes the path, so init() is not required before the others.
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
        // The pointer decides the kind, not the content: an empty string is still written as text,
        // and a number is used only when the pointer is null.
        if (field.text) {
            writer.String(field.text->c_str(),
                          static_cast<rapidjson::SizeType>(field.text->size()));
        } else {
            writer.Int(field.number);
        }
    }
    writer.EndObject();

    // Made once, on the first report, since it needs the resolved path.
    if (!_log) {
        _log =
            std::make_unique<engine::AppendLog>(_path, "analytics", "the analytics stay in memory");
    }
    std::string text(line.GetString(), line.GetSize());
    if (_log->append(text) != engine::AppendLog::Result::Refused) {
        return;
    }
    _heldBytes += text.size();
    _held.push_back(std::move(text));
    // The run keeps as much as the file would hold.
    while (_heldBytes > engine::AppendLog::kDefaultCapBytes) {
        // The oldest lines go first. The size is taken off before the line is dropped, so the
        // total always matches the queue.
        _heldBytes -= _held.front().size();
        _held.pop_front();
    }
}

} // namespace plugins
