// Reads one keyframed track of a layout timeline.
#pragma once

#include "engine/base/Value.h"
#include "engine/layout/TimelinePlayer.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

// ids maps the document's node ids to their nodes. An entry naming an unknown node or
// property, with broken keyframes, or with a "frame" keyframe naming a sprite frame that is
// not in the frame cache, logs one line and gives nothing.
std::optional<TimelineTrack> readTimelineTrack(const Value& entry,
                                               const std::map<std::string, Node*>& ids,
                                               const std::string& fileName);

} // namespace engine
