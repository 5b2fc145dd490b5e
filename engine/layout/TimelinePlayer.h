// The player of one document root's named timelines (a thrower's "Normal" and "ThrowItem", a
// popup's entrance): keyframed tracks of position, scale, rotation, opacity, visibility and
// sprite frame, run as actions on the animated nodes so that pausing a node pauses its part.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Frame };
enum class TimelineEasing { Linear, EaseIn, EaseOut, EaseInOut, Instant };

struct TimelineKeyframe {
    float time = 0; // seconds from the timeline's start
    // Position and scale use both; rotation and opacity use x; visible uses x != 0.
    Vec2 value;
    std::string frame; // for TimelineProperty::Frame
    // How the value moves from this keyframe to the next.
    TimelineEasing easing = TimelineEasing::Linear;
};

struct TimelineTrack {
    // The animated node. The player keeps a reference on it unless it is the root itself
    // (the root may hold the player, and a reference back would keep both alive).
    Node* node = nullptr;
    RefPtr<Node> keepAlive;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKeyframe> keyframes; // sorted by time
};

struct Timeline {
    std::string name;
    float duration = 0; // seconds
    std::string next;   // started when this one ends; empty for none
    std::vector<TimelineTrack> tracks;
};

class TimelinePlayer : public Ref {
public:
    // rootNode is the document root; not retained (it usually owns the player).
    static TimelinePlayer* create(Node* rootNode);

    void addTimeline(Timeline timeline);
    bool hasTimeline(const std::string& name) const;
    std::vector<std::string> getTimelineNames() const;

    // Stops the running timeline and starts the named one from its beginning. An unknown
    // name stops nothing and logs one line.
    void runTimeline(const std::string& name);
    // Stops the running timeline where it is.
    void stop();
    // Empty while none runs.
    const std::string& getRunningTimelineName() const { return _running; }
    // Called with the timeline's name each time one reaches its end (before its next starts).
    void setTimelineFinishedCallback(std::function<void(const std::string&)> callback) {
        _finished = std::move(callback);
    }
    Node* getRootNode() const { return _root; }

    // The value a track shows at a time (seconds), clamped to its first and last keyframes.
    static TimelineKeyframe sampleTrack(const TimelineTrack& track, float time);

private:
    explicit TimelinePlayer(Node* rootNode) : _root(rootNode) {}
    void onTimelineEnded();
    const Timeline* find(const std::string& name) const;

    Node* _root;
    std::vector<Timeline> _timelines;
    std::string _running;
    std::function<void(const std::string&)> _finished;
    int _tag = 0; // on every action this player runs
};

// Each node of a layout file that owns a timeline player (every document root), with its player.
using TimelinePlayerMap = std::map<Node*, RefPtr<TimelinePlayer>>;

} // namespace engine
