// SystemClock over std::chrono.
#include "engine/platform/SystemClock.h"

#include <chrono>

namespace engine {

int64_t SystemClock::monotonicMicroseconds() const {
    using namespace std::chrono;
    // The steady clock's epoch is unspecified, so only the difference between two readings means
    // anything; the cast drops any fraction of a microsecond.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::wallMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine
