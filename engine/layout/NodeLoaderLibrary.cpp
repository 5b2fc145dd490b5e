/*
 * Answers loader lookups by name from two separate tables, one for engine kinds and one for custom
 * classes. The custom table holds only what was registered, while the kind table fills itself on a
 * kind lookup that finds it empty. A custom class may share a kind's name without replacing that
 * kind's loader.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary& NodeLoaderLibrary::getInstance() {
    static NodeLoaderLibrary library;
    return library;
}

NodeLoaderLibrary::NodeLoaderLibrary() = default;

void NodeLoaderLibrary::makeKindLoaders() const {
    _kinds["Node"] = NodeLoader::create();
    _kinds["Layer"] = LayerLoader::create();
    _kinds["LayerColor"] = LayerColorLoader::create();
    _kinds["Sprite"] = SpriteLoader::create();
    _kinds["Label"] = LabelLoader::create();
    _kinds["ControlButton"] = ControlButtonLoader::create();
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    _classes[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    _classes.erase(className);
}

// The pointer is borrowed from the table, so a caller that needs the loader past a replace,
// unregister or reset must hold its own reference.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _classes.find(className);
    return it == _classes.end() ? nullptr : it->second.get();
}

NodeLoader* NodeLoaderLibrary::getKindLoader(const std::string& kind) const {
    if (_kinds.empty()) {
        makeKindLoaders();
    }
    auto it = _kinds.find(kind);
    return it == _kinds.end() ? nullptr : it->second.get();
}

void NodeLoaderLibrary::removeCustomLoaders() {
    _classes.clear();
}

void NodeLoaderLibrary::reset() {
    _classes.clear();
    _kinds.clear();
}

} // namespace engine
