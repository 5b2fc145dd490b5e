// A counter of Platform::install and Platform::reset calls, so that a service holding
// something derived from an installed backend (a settings file path, say) can notice that
// the backend may have changed without keeping a pointer to it.
#pragma once

#include <cstdint>

namespace engine {

// Starts at 0 and grows by one with every Platform::install or Platform::reset.
uint64_t platformRevision();

} // namespace engine
