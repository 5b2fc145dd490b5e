/*
 * Filters log lines by level and passes the rest to one replaceable sink. The printf-style front
 * ends format their arguments and call logLine, as logErrorAt does with its fixed format. Sink and
 * minimum level are process-wide, held in function-local statics that are set up on first use, so
 * logging works even during static initialisation.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void writeToStderr(LogLevel level, const std::string& tag, const std::string& message) {
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag.c_str(), message.c_str());
}

LogSink& currentSink() {
    static LogSink sink = writeToStderr;
    return sink;
}

LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

std::string formatArguments(const char* format, va_list args) {
    // vsnprintf uses up the va_list it is given, so the measuring pass runs on a copy and args
    // stays fresh for the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length means a formatting error; it gives an empty message, as an empty result
    // does.
    if (length <= 0) {
        return {};
    }
    // One extra byte holds the terminating zero: "abc" measures 3, needs a buffer of 4, and gives
    // a string of 3.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

} // namespace

LogSink setLogSink(LogSink sink) {
    LogSink previous = currentSink();
    // The stored sink is never empty, as calling an empty std::function throws.
    currentSink() = sink ? std::move(sink) : LogSink(writeToStderr);
    return previous;
}

void setMinimumLogLevel(LogLevel level) {
    minimumLevel() = level;
}

void logLine(LogLevel level, const char* tag, const std::string& message) {
    // Compares by declaration order in LogLevel, Debug being lowest.
    if (level < minimumLevel()) {
        return;
    }
    currentSink()(level, tag ? tag : "", message);
}

// The level is tested before formatting so that a suppressed line costs only a comparison; logLine
// tests it again for its direct callers.
#define ENGINE_DEFINE_LOG_FRONT_END(function, level)                                               \
    void function(const char* tag, const char* format, ...) {                                      \
        if (level < minimumLevel()) {                                                              \
            return;                                                                                \
        }                                                                                          \
        va_list args;                                                                              \
        va_start(args, format);                                                                    \
        std::string message = formatArguments(format, args);                                       \
        va_end(args);                                                                              \
        logLine(level, tag, message);                                                              \
    }

ENGINE_DEFINE_LOG_FRONT_END(logDebug, LogLevel::Debug)
ENGINE_DEFINE_LOG_FRONT_END(logInfo, LogLevel::Info)
ENGINE_DEFINE_LOG_FRONT_END(logWarning, LogLevel::Warning)
ENGINE_DEFINE_LOG_FRONT_END(logError, LogLevel::Error)

#undef ENGINE_DEFINE_LOG_FRONT_END

void logErrorAt(const char* file, const char* function, int line) {
    // A longer line is cut to 511 characters and the terminating zero.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s function:%s line:%d", file, function, line);
    logLine(LogLevel::Error, "game", buffer);
}

} // namespace engine
