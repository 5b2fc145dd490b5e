// The rate-this-app prompt and the player's stored answer ("CurrentReviewState"). The review
// plug-in is set up at start only while no answer is stored; rate() sets it up itself (once a
// run) when an answer was stored, stores Rated and opens the rating page.
#pragma once

#include <cstdint>

namespace pellora {

class ReviewUtils {
public:
    enum class ReviewState : int32_t { NotAsked = 0, Rated = 1, Declined = 2, RemindLater = 3 };
    class Impl;

    // The one facade; the first call sets the plug-in up when no answer is stored.
    static ReviewUtils* getInstance();
    static void destroyInstance();
    // The stored answer. A value outside 0 to 3 is logged and counts as answered (Declined),
    // so a damaged store never brings the prompt back on every run.
    static ReviewState storedState();

    virtual ~ReviewUtils() = default;
    virtual void rate() = 0;
    // Asks the plug-in for its prompt; its own conditions decide whether it shows.
    virtual void show() = 0;
};

} // namespace pellora
