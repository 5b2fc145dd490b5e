// Logging with levels, and the error line the game writes for a layout member of the wrong
// kind ("<file> function:<function> line:<line>"). Tests can capture lines with a sink.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Receives every line that passes the minimum level; the default sink writes to stderr
// as "[level] tag: message".
using LogSink =
    std::function<void(LogLevel level, const std::string& tag, const std::string& message)>;

// Replaces the sink; an empty function restores the default. Returns the previous sink.
LogSink setLogSink(LogSink sink);
void setMinimumLogLevel(LogLevel level);

void logLine(LogLevel level, const char* tag, const std::string& message);

// printf-style front ends under a tag (the tag names the subsystem: "files", "layout", ...).
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logInfo(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logWarning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logError(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes an error line in the format "%s function:%s line:%d".
void logErrorAt(const char* file, const char* function, int line);

} // namespace engine

// The source position of the call, for engine::logErrorAt.
#define ENGINE_LOG_ERROR_HERE() ::engine::logErrorAt(__FILE__, __func__, __LINE__)
