// Registers the loaders of the game's own classes with the engine's shared layout-loader
// library, under the class names the layout files carry, so that opening a layout builds
// the game's class for those nodes.
#pragma once

namespace pellora {

// Safe to call again: a name registered before gets a fresh loader.
void registerLayoutLoaders();

} // namespace pellora
