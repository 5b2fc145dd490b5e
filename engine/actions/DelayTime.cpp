/*
 * Builds a pause from its length alone, and clones it by calling create again with the stored
 * duration.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/Autoreleased.h"

namespace engine {

DelayTime* DelayTime::create(float seconds) {
    return autoreleased(new DelayTime(),
                        [&](DelayTime& action) { action.initWithDuration(seconds); });
}

DelayTime* DelayTime::clone() const {
    return create(_duration);
}

} // namespace engine
