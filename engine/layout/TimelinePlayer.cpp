/*
 * Holds the timelines of one root node and runs at most one of them at a time, by name.
 * runTimeline puts one action per track on the animated nodes and a delayed end action on the
 * root; that action leads to onTimelineEnded, which reports the finished name and starts the
 * timeline named as next. The running name is the shared state: stop uses it to find the nodes to
 * clear, and an empty name means idle.
 */
#include "engine/layout/TimelinePlayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/layout/TimelineTrackAction.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

// Every player tags the actions it runs with a tag of its own, so that stopping one
// player's timeline never stops another's on a node both animate.
int nextPlayerTag() {
    static int next = 0x5A000000;
    return next++;
}

// Maps the elapsed fraction of a segment to the fraction of the value change. At t = 0.25, EaseIn
// gives 0.0625, EaseOut 0.4375 and EaseInOut 0.125; Instant stays at 0, so the old value holds
// until the next keyframe.
float ease(TimelineEasing easing, float t) {
    switch (easing) {
    case TimelineEasing::Linear:
        return t;
    case TimelineEasing::EaseIn:
        return t * t;
    case TimelineEasing::EaseOut:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case TimelineEasing::EaseInOut:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case TimelineEasing::Instant:
        return 0.0f;
    }
    return t;
}

} // namespace

TimelinePlayer* TimelinePlayer::create(Node* rootNode) {
    return autoreleased(new TimelinePlayer(rootNode),
                        [&](TimelinePlayer& player) { player._tag = nextPlayerTag(); });
}

void TimelinePlayer::addTimeline(Timeline timeline) {
    auto same = [&](const Timeline& t) { return t.name == timeline.name; };
    auto it = std::find_if(_timelines.begin(), _timelines.end(), same);
    if (it != _timelines.end()) {
        logWarning("layout", "timeline \"%s\" defined twice; the last one counts",
                   timeline.name.c_str());
        *it = std::move(timeline);
    } else {
        _timelines.push_back(std::move(timeline));
    }
}

const Timeline* TimelinePlayer::find(const std::string& name) const {
    for (const Timeline& timeline : _timelines) {
        if (timeline.name == name) {
            return &timeline;
        }
    }
    return nullptr;
}

bool TimelinePlayer::hasTimeline(const std::string& name) const {
    return find(name) != nullptr;
}

std::vector<std::string> TimelinePlayer::getTimelineNames() const {
    std::vector<std::string> names;
    for (const Timeline& timeline : _timelines) {
        names.push_back(timeline.name);
    }
    return names;
}

void TimelinePlayer::stop() {
    if (_running.empty()) {
        return;
    }
    if (const Timeline* timeline = find(_running)) {
        for (const TimelineTrack& track : timeline->tracks) {
            track.node->stopActionByTag(_tag);
        }
    }
    // The end action sits on the root even when no track animates the root. Left there, it would
    // later report an end for a timeline that was stopped.
    _root->stopActionByTag(_tag);
    _running.clear();
}

void TimelinePlayer::runTimeline(const std::string& name) {
    const Timeline* timeline = find(name);
    if (!timeline) {
        logError("layout", "no timeline \"%s\" to run", name.c_str());
        return;
    }
    // Must come before the new name is stored, since stop finds the old tracks through the running
    // name and then clears it.
    stop();
    _running = name;
    for (const TimelineTrack& track : timeline->tracks) {
        // The first frame shows the start at once, whatever the first step brings.
        TimelineTrackAction::apply(track.node, track, 0.0f);
        // A node with both a position and a scale track gets two actions, which share the player's
        // tag.
        Action* action = TimelineTrackAction::create(timeline->duration, track);
        action->setTag(_tag);
        track.node->runAction(action);
    }
    // The end is an action on the root, so it waits while the root is paused. It keeps the
    // player alive until then.
    RefPtr<TimelinePlayer> self(this);
    Action* end =
        Sequence::createWithTwoActions(DelayTime::create(timeline->duration),
                                       CallFunc::create([self] { self->onTimelineEnded(); }));
    end->setTag(_tag);
    _root->runAction(end);
}

void TimelinePlayer::onTimelineEnded() {
    // The running name is cleared before the callback, so that a name found there afterwards means
    // the callback started something. Both names are copied because the callback may change the
    // player's timelines.
    const std::string ended = std::exchange(_running, std::string());
    const Timeline* timeline = find(ended);
    const std::string next = timeline ? timeline->next : std::string();
    if (_finished) {
        _finished(ended);
    }
    // The callback may have started another timeline; only chain when it did not.
    if (_running.empty() && !next.empty()) {
        // A timeline that names itself as next loops through here.
        runTimeline(next);
    }
}

TimelineKeyframe TimelinePlayer::sampleTrack(const TimelineTrack& track, float time) {
    const std::vector<TimelineKeyframe>& keys = track.keyframes;
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front();
    }
    if (time >= keys.back().time) {
        return keys.back();
    }
    // Finds the first keyframe later than time, which needs the keyframes sorted. The two end
    // checks above ensure it has a neighbour before it. With keyframes at 0, 1, 1 and 2, time 1
    // starts from the second one at 1.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const TimelineKeyframe& k) { return t < k.time; });
    const TimelineKeyframe& from = *(after - 1);
    const TimelineKeyframe& to = *after;
    const bool discrete =
        track.property == TimelineProperty::Visible || track.property == TimelineProperty::Frame;
    // Visibility and frames can't be blended, so they hold until the next keyframe.
    if (discrete || to.time <= from.time) {
        return from;
    }
    // The easing of the earlier keyframe shapes the segment. From 10 at 1 s to 30 at 3 s, time 2.5
    // gives 0.75, so Linear yields 25 and EaseIn 21.25.
    const float t = ease(from.easing, (time - from.time) / (to.time - from.time));
    TimelineKeyframe result = from;
    result.value = from.value + (to.value - from.value) * t;
    return result;
}

} // namespace engine
