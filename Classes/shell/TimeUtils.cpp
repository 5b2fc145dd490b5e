// Stopwatches read from engine::Platform::clock(), so the headless runner's manual clock drives
// them in tests.
#include "Classes/shell/TimeUtils.h"

#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"

namespace pellora {

std::map<int32_t, int64_t> TimeUtils::_mapTime;
std::map<std::string, int64_t> TimeUtils::_mapTimeString;

namespace {

int64_t now() {
    return engine::Platform::clock().monotonicMicroseconds();
}

// Shared by both key kinds. The clock is read once, so consecutive laps leave no gap: started at
// 100 and read at 250 with reset, it returns 150 and restarts at 250, and a reading at 300 then
// returns 50.
template <typename Key>
int64_t deltaMicroseconds(std::map<Key, int64_t>& starts, const Key& key, bool reset) {
    const int64_t current = now();
    // try_emplace leaves an existing start time alone, so isNew is true just for a stopwatch not
    // started before.
    auto [entry, isNew] = starts.try_emplace(key, current);
    if (isNew) {
        return 0;
    }
    const int64_t elapsed = current - entry->second;
    if (reset) {
        entry->second = current;
    }
    return elapsed;
}

} // namespace

void TimeUtils::takeBegin(int32_t key) {
    _mapTime[key] = now();
}

void TimeUtils::takeBegin(const std::string& key) {
    _mapTimeString[key] = now();
}

int64_t TimeUtils::getDeltaMicroseconds(int32_t key, bool reset) {
    return deltaMicroseconds(_mapTime, key, reset);
}

int64_t TimeUtils::getDeltaMicroseconds(const std::string& key, bool reset) {
    return deltaMicroseconds(_mapTimeString, key, reset);
}

void TimeUtils::resetProcessState() {
    _mapTime.clear();
    _mapTimeString.clear();
}

// Uses count rather than operator[], which would insert the key and so start the stopwatch.
bool TimeUtils::isStarted(const std::string& key) {
    return _mapTimeString.count(key) != 0;
}

} // namespace pellora
