/*
 * Turns one map entry of a layout document into a TimelineTrack, or into nothing when the entry is
 * unusable. readTimelineTrack resolves the node, then the property, then walks the keyframes; the
 * property decides, through readValue, which type each "value" must have. One bad keyframe drops
 * the whole track, while an unknown easing costs only that keyframe its easing. The document may
 * list keyframes in any order, since they are sorted by time at the end.
 */
#include "engine/layout/TimelineTrackReader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>

namespace engine {
namespace {

// The match is exact and case-sensitive: "Position" gives nothing. The table is static, so it is
// built once, on the first call.
std::optional<TimelineProperty> propertyNamed(const std::string& name) {
    static const std::map<std::string, TimelineProperty> names = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"visible", TimelineProperty::Visible},   {"frame", TimelineProperty::Frame}};
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional<TimelineProperty>(it->second);
}

// Gives nothing for an unknown name and leaves the choice of a substitute to the caller.
std::optional<TimelineEasing> easingNamed(const std::string& name) {
    static const std::map<std::string, TimelineEasing> names = {
        {"linear", TimelineEasing::Linear},
        {"easeIn", TimelineEasing::EaseIn},
        {"easeOut", TimelineEasing::EaseOut},
        {"easeInOut", TimelineEasing::EaseInOut},
        {"instant", TimelineEasing::Instant}};
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional<TimelineEasing>(it->second);
}

// Reads the "value" of a keyframe for the property; false when it has the wrong type.
bool readValue(const LayoutProperties& props, TimelineProperty property, TimelineKeyframe& key) {
    // Numeric properties share key.value. Single values go into x with y at 0: a rotation of 45 is
    // stored as (45, 0), a visible of true as (1, 0).
    switch (property) {
    case TimelineProperty::Position:
        if (auto v = props.getPair("value")) {
            key.value = *v;
            return true;
        }
        return false;
    case TimelineProperty::Scale:
        // Scale also accepts a single number, where position insists on a pair.
        if (auto v = props.getNumberOrPair("value")) {
            key.value = *v;
            return true;
        }
        return false;
    case TimelineProperty::Rotation:
    case TimelineProperty::Opacity:
        if (auto v = props.getFloat("value")) {
            key.value = Vec2(*v, 0);
            return true;
        }
        return false;
    case TimelineProperty::Visible:
        if (auto v = props.getBool("value")) {
            key.value = Vec2(*v ? 1.0f : 0.0f, 0);
            return true;
        }
        return false;
    // The name goes into key.frame; key.value keeps its default and carries nothing for this
    // property.
    case TimelineProperty::Frame:
        if (auto v = props.getString("value")) {
            key.frame = *v;
            return true;
        }
        return false;
    }
    // Reached only by a property without a case above; the keyframe then fails as one of the wrong
    // type does.
    return false;
}

} // namespace

std::optional<TimelineTrack> readTimelineTrack(const Value& entry,
                                               const std::map<std::string, Node*>& ids,
                                               const std::string& fileName) {
    // There is no LayoutProperties to complain through yet, so the file name is passed to the log
    // by hand.
    if (entry.getType() != Value::Type::MAP) {
        logError("layout", "%s: a timeline track must be an object; skipped", fileName.c_str());
        return std::nullopt;
    }
    const LayoutProperties props(entry.asValueMap(), fileName);
    // A missing "node" is looked up as an empty id, so it normally ends in the same complaint as
    // an unknown one.
    const std::string nodeId = props.getString("node").value_or("");
    auto node = ids.find(nodeId);
    if (node == ids.end()) {
        props.complain("timeline track for unknown node \"" + nodeId + "\"; skipped");
        return std::nullopt;
    }
    const std::string propertyName = props.getString("property").value_or("");
    const std::optional<TimelineProperty> property = propertyNamed(propertyName);
    if (!property) {
        props.complain("timeline track of unknown property \"" + propertyName + "\"; skipped");
        return std::nullopt;
    }
    const Value* keyframes = props.raw("keyframes");
    // With empty lists refused here, a returned track holds at least one keyframe: each pass of
    // the loop below adds one or gives up the track.
    if (!keyframes || keyframes->getType() != Value::Type::VECTOR ||
        keyframes->asValueVector().empty()) {
        props.complain("timeline track without keyframes; skipped");
        return std::nullopt;
    }

    TimelineTrack track;
    track.node = node->second;
    track.property = *property;
    for (const Value& keyEntry : keyframes->asValueVector()) {
        if (keyEntry.getType() != Value::Type::MAP) {
            props.complain("a keyframe must be an object; track skipped");
            return std::nullopt;
        }
        const LayoutProperties keyProps(keyEntry.asValueMap(), fileName);
        TimelineKeyframe key;
        const std::optional<float> time = keyProps.getFloat("time");
        // The order matters: time is tested before it is dereferenced, and readValue fills the key
        // only once the time is good. A time of exactly 0 is accepted.
        if (!time || *time < 0.0f || !readValue(keyProps, *property, key)) {
            keyProps.complain("a keyframe needs a \"time\" of 0 s or more and a \"value\" of its "
                              "property's type; track skipped");
            return std::nullopt;
        }
        // A frame the cache lacks would log on every frame the track plays; the track goes
        // now, and the rest of the layout loads (a missing atlas takes down no screen).
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        if (*property == TimelineProperty::Frame && !cache.getSpriteFrameByName(key.frame)) {
            // The cache decides whether this name still needs reporting; the track is dropped
            // either way.
            if (cache.isFirstReportOfMissingFrame(key.frame)) {
                keyProps.complain("timeline track of node \"" + nodeId + "\": sprite frame \"" +
                                  key.frame + "\" is not in the frame cache; tracks of it skipped");
            }
            return std::nullopt;
        }
        key.time = *time;
        if (auto easing = keyProps.getString("easing")) {
            if (auto parsed = easingNamed(*easing)) {
                key.easing = *parsed;
            } else {
                // Not fatal: key.easing keeps the default it was constructed with.
                keyProps.complain("unknown easing \"" + *easing + "\"; linear used");
            }
        }
        track.keyframes.push_back(std::move(key));
    }
    // The stable sort keeps document order among equal times: keyframes at 1, 0, 1 come out as 0,
    // the first 1, the second 1.
    std::stable_sort(
        track.keyframes.begin(), track.keyframes.end(),
        [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.time < b.time; });
    return track;
}

} // namespace engine
