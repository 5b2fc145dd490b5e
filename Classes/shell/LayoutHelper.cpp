/*
 * Each opener works through a new LayoutReader, which builds the node tree, and hands back the
 * root alone, under a new scene, or with the reader's timeline players. Scenes are made only once
 * there is a root, so a failed read leaves none behind. The helper keeps nothing between calls.
 */
#include "Classes/shell/LayoutHelper.h"

#include "Classes/shell/BaseLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Scene.h"

LayoutHelper* LayoutHelper::getInstance() {
    static LayoutHelper helper;
    return &helper;
}

engine::Node* LayoutHelper::openNode(std::string name) {
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    return reader->readNodeGraphFromFile(name);
}

engine::Scene* LayoutHelper::openScene(std::string name) {
    engine::Node* root = openNode(std::move(name));
    if (!root) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    return scene;
}

std::pair<engine::Scene*, engine::Node*> LayoutHelper::getSceneInPair(const char* name) {
    engine::RefPtr<engine::LayoutReader> reader = engine::LayoutReader::create();
    // A null name is read as an empty one, because a std::string must not be built from a null
    // pointer.
    engine::Node* root = reader->readNodeGraphFromFile(name ? name : "");
    if (!root) {
        return {nullptr, nullptr};
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    if (auto* layer = dynamic_cast<pellora::BaseLayer*>(root)) {
        layer->setAnimationManager(reader->getTimelinePlayer());
    }
    return {scene, root};
}

std::shared_ptr<engine::TimelinePlayerMap>
LayoutHelper::openNodeReturnAnimationManager(const std::string& name, engine::Node*& root) {
    // The reader goes to the autorelease pool rather than away at once, as the players
    // it made may still be starting their autoplay timelines this frame.
    engine::LayoutReader* reader = engine::LayoutReader::create();
    // The extension is added unconditionally, so pass the name without it. root is overwritten
    // even when the read fails; check it before use.
    root = reader->readNodeGraphFromFile(name + ".layout");
    return reader->getTimelinePlayers();
}
