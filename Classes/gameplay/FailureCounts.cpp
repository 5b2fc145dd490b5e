/*
 * Counts losses per level in one map shared by all callers; only increase adds an entry, so asking
 * for a count leaves the map unchanged.
 */
#include "Classes/gameplay/FailureCounts.h"

namespace pellora {

std::map<int, int>& FailureCounts::counts() {
    static std::map<int, int> table;
    return table;
}

int FailureCounts::increase(int level) {
    return ++counts()[level];
}

int FailureCounts::count(int level) {
    const auto found = counts().find(level);
    return found == counts().end() ? 0 : found->second;
}

void FailureCounts::resetProcessState() {
    counts().clear();
}

} // namespace pellora
