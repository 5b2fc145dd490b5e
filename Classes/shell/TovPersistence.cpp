// TovPersistence over the engine's settings store and wall clock.
#include "Classes/shell/TovPersistence.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"

#include <ctime>
#include <mutex>

namespace {

// These texts are the keys under which values are already saved on players' devices; changing one
// makes its stored value unreachable.
const char* const kLevelCurrent = "ga_level_current";
const char* const kLevelPlaySeconds = "ga_level_play_sec";
const char* const kLevelDay = "ga_level_day";
const char* const kLevelMonth = "ga_level_month";
const char* const kLevelYear = "ga_level_year";
const char* const kLevelCount = "ga_level_count";
const char* const kRemoteNotifications = "registerForRemoteNotifications";

engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}

// Today's date in local time, from the engine's wall clock.
std::tm localNow() {
    // The clock gives milliseconds and time_t counts seconds, so 1999 ms becomes 1 s.
    const std::time_t seconds =
        static_cast<std::time_t>(engine::Platform::clock().wallMilliseconds() / 1000);
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would use a buffer shared between
    // threads.
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

namespace {

// The process-wide instance; made under the lock, once per run of the game.
std::mutex instanceLock;
// Holding a reference here keeps the object alive after the autorelease pool drops the one from
// create().
engine::RefPtr<TovPersistence> instance;

} // namespace

TovPersistence* TovPersistence::getInstance() {
    std::lock_guard<std::mutex> guard(instanceLock);
    if (!instance) {
        instance = TovPersistence::create();
    }
    return instance.get();
}

void TovPersistence::resetProcessState() {
    std::lock_guard<std::mutex> guard(instanceLock);
    // Drops this reference only; pointers handed out earlier by getInstance() do not keep the
    // object alive.
    instance = nullptr;
}

TovPersistence* TovPersistence::create() {
    return engine::autoreleased(new TovPersistence(),
                                [](TovPersistence& persistence) { return persistence.init(); });
}

bool TovPersistence::init() {
    return true;
}

void TovPersistence::setBeginLevel(int32_t level) {
    // The default of -1 stands for no level recorded, so the first real level counts as new.
    // Calling again with the stored level returns here and keeps its date and play count.
    if (store().getIntegerForKey(kLevelCurrent, -1) == level) {
        return;
    }
    store().setIntegerForKey(kLevelCurrent, level);
    store().setIntegerForKey(kLevelPlaySeconds, 0);
    const std::tm today = localNow();
    store().setIntegerForKey(kLevelDay, today.tm_mday);
    // tm_mon counts from 0 and tm_year from 1900, so March 2024 arrives as 2 and 124 and is stored
    // as 3 and 2024.
    store().setIntegerForKey(kLevelMonth, today.tm_mon + 1);
    store().setIntegerForKey(kLevelYear, today.tm_year + 1900);
    store().setIntegerForKey(kLevelCount, 0);
}

int TovPersistence::getPlayLevelCount() const {
    return store().getIntegerForKey(kLevelCount, 0);
}

void TovPersistence::increasingPlayLevelCount() {
    // Reads and then writes the store, starting from 0 when the key is absent; the two steps are
    // not locked together.
    store().setIntegerForKey(kLevelCount, getPlayLevelCount() + 1);
}

bool TovPersistence::getRegisterForRemoteNotifications() const {
    return store().getBoolForKey(kRemoteNotifications, false);
}

void TovPersistence::setRegisterForRemoteNotifications(bool flag) {
    store().setBoolForKey(kRemoteNotifications, flag);
    store().flush();
}
