/*
 * Shows one keyframed track on a node, either over time as an action or once for a given moment.
 * Both ways go through apply, which samples the track and sets the single property it names, so
 * the player's direct call at time 0 matches what the running action shows there.
 */
#include "engine/layout/TimelineTrackAction.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace engine {

TimelineTrackAction* TimelineTrackAction::create(float duration, const TimelineTrack& track) {
    return autoreleased(new TimelineTrackAction(), [&](TimelineTrackAction& action) {
        action.initWithDuration(duration);
        // The track's node stays unset here; the action works on its own target, and the copied
        // keyframes don't depend on the player's timeline.
        action._track.property = track.property;
        action._track.keyframes = track.keyframes;
    });
}

TimelineTrackAction* TimelineTrackAction::clone() const {
    return create(getDuration(), _track);
}

void TimelineTrackAction::update(float t) {
    if (_target) {
        // Turns the action's progress into seconds: 0.5 of a 4 s timeline samples at 2 s.
        apply(_target, _track, t * getDuration());
    }
}

void TimelineTrackAction::apply(Node* node, const TimelineTrack& track, float time) {
    const TimelineKeyframe key = TimelinePlayer::sampleTrack(track, time);
    switch (track.property) {
    case TimelineProperty::Position:
        node->setPosition(key.value);
        break;
    case TimelineProperty::Scale:
        node->setScale(key.value.x, key.value.y);
        break;
    case TimelineProperty::Rotation:
        node->setRotation(key.value.x);
        break;
    case TimelineProperty::Opacity:
        // Clamped before the cast so that out-of-range values can't wrap: -3 becomes 0 and 300
        // becomes 255.
        node->setOpacity(
            static_cast<uint8_t>(std::lround(std::fmin(std::fmax(key.value.x, 0), 255))));
        break;
    case TimelineProperty::Visible:
        node->setVisible(key.value.x != 0.0f);
        break;
    case TimelineProperty::Frame:
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && !key.frame.empty()) {
            sprite->setSpriteFrame(key.frame);
        }
        break;
    }
}

} // namespace engine
