// Plays one timeline track on its node over the timeline's duration.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/layout/TimelinePlayer.h"

namespace engine {

class TimelineTrackAction : public ActionInterval {
public:
    // The keyframes are copied; the node is the action's target when it runs.
    static TimelineTrackAction* create(float duration, const TimelineTrack& track);
    TimelineTrackAction* clone() const override;
    void update(float t) override;

    // Shows the track's value at `time` (seconds) on node.
    static void apply(Node* node, const TimelineTrack& track, float time);

private:
    TimelineTrack _track;
};

} // namespace engine
