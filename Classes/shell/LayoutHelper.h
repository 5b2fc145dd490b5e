// The game's front end for opening layout files: as a node, as a scene, as a scene with its
// first layer, or as a node together with the map of its timeline players.
#pragma once

#include "engine/layout/TimelinePlayer.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {
class Node;
class Scene;
} // namespace engine

class LayoutHelper {
public:
    static LayoutHelper* getInstance();

    // The root of the file (the name as given; the reader appends ".layout" when it is
    // missing); null when the file cannot be read.
    engine::Node* openNode(std::string name);
    // A new scene holding the file's tree; null when the file gives no tree.
    engine::Scene* openScene(std::string name);
    // The scene and its first child; a first child that is a screen base gets the reader's
    // timeline player of the document root.
    std::pair<engine::Scene*, engine::Node*> getSceneInPair(const char* name);
    // Reads name + ".layout", stores its root through root, and returns the reader's map from
    // each node that owns a timeline player to that player (shared with the reader).
    std::shared_ptr<engine::TimelinePlayerMap>
    openNodeReturnAnimationManager(const std::string& name, engine::Node*& root);

private:
    LayoutHelper() = default;
};
