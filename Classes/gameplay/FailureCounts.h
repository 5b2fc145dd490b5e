// How often each level has been lost since the process started. Kept for the whole process,
// never stored: the offer to skip a level comes on every third loss of it.
#pragma once

#include <map>

namespace pellora {

class FailureCounts {
public:
    // One more loss of the level; returns the new count.
    static int increase(int level);
    // Losses of the level so far (0 for a level never lost).
    static int count(int level);
    // Forgets every count, as a fresh process has none (a new run in the same process).
    static void resetProcessState();

private:
    static std::map<int, int>& counts();
};

} // namespace pellora
