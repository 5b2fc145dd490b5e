// The loaders the layout reader builds nodes with: one per engine kind ("Node", "Sprite", ...)
// and one per custom class name that the game registers ("MainGame-Level", "Dinosaur", ...).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"

#include <string>
#include <unordered_map>

namespace engine {

class NodeLoaderLibrary {
public:
    // The application's shared library, with the engine kinds registered.
    static NodeLoaderLibrary& getInstance();

    // Registers (or replaces) the loader for a custom class name; the library keeps a reference.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    // Null when nothing is registered under the name.
    NodeLoader* getNodeLoader(const std::string& className) const;
    // The loader of an engine kind; null for an unknown kind.
    NodeLoader* getKindLoader(const std::string& kind) const;
    // Forgets every custom class (tests); the engine kinds stay.
    void removeCustomLoaders();
    // As a fresh process has it: no custom class, and the engine kinds' loaders let go (they
    // are made again on their first use).
    void reset();

private:
    NodeLoaderLibrary();
    void makeKindLoaders() const;

    // Made on first use; the kinds are fixed, so a const lookup may fill the table.
    mutable std::unordered_map<std::string, RefPtr<NodeLoader>> _kinds;
    std::unordered_map<std::string, RefPtr<NodeLoader>> _classes;
};

} // namespace engine
