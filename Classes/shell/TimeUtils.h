// Named stopwatches on the engine's monotonic clock, keyed by integer or by text. The two key
// kinds are separate: integer key 7 and text key "7" are different stopwatches.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pellora {

class TimeUtils {
public:
    // Starts (or restarts) the stopwatch at now.
    static void takeBegin(int32_t key);
    static void takeBegin(const std::string& key);

    // Microseconds since the stopwatch's start, truncated. A stopwatch never started is started
    // now and reads 0. With reset, the stopwatch restarts at now after the reading.
    static int64_t getDeltaMicroseconds(int32_t key, bool reset);
    static int64_t getDeltaMicroseconds(const std::string& key, bool reset);
    // Whether the stopwatch has been started (reading one starts it).
    static bool isStarted(const std::string& key);

    // Forgets every stopwatch, as in a fresh process: a new run's clock starts again at 0, and
    // start times of an earlier run would read as negative or huge.
    static void resetProcessState();

private:
    // Start times in monotonic microseconds (ClockSource::monotonicMicroseconds). Cleared only
    // by resetProcessState.
    static std::map<int32_t, int64_t> _mapTime;
    static std::map<std::string, int64_t> _mapTimeString;
};

} // namespace pellora
