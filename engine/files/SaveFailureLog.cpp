/*
 * Reports the saves of one file only when their outcome changes: failed logs and raises _failing
 * if it was down, succeeded logs and lowers it if it was up; repeats return silently.
 */
#include "engine/files/SaveFailureLog.h"

#include "engine/base/Log.h"

namespace engine {

void SaveFailureLog::failed(const std::string& path, const std::string& reason,
                            const char* consequence) {
    if (_failing)
        return;
    _failing = true;
    logError(_tag, "cannot save %s (%s); %s; further failures are not logged until it saves again",
             path.c_str(), reason.c_str(), consequence);
}

void SaveFailureLog::succeeded(const std::string& path) {
    if (!_failing)
        return;
    _failing = false;
    logInfo(_tag, "%s saves again", path.c_str());
}

} // namespace engine
