// The game's art for the level pictures: the resource root of the build, the size of the art
// for a scale, and the atlases the game loads at start for this edition.
#pragma once

#include <string>

namespace leveltools {

// The resource root: $PELLORA_RESOURCE_ROOT when set, else the build's own.
std::string gameResourceRoot();

// Points the file search at the art for frames of 480 × scale pixels high (scale 1, 2 or 4)
// and loads the start-up atlases, as the game does on such a screen. False, with the reason
// in error, when the egg pictures are not there (the art is not built).
bool loadGameArt(int scale, std::string& error);

// Forgets the loaded frames and search paths.
void unloadGameArt();

} // namespace leveltools
