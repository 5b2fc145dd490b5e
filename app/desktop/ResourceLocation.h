// Where the desktop game finds its resources when no --resources is given. An installed game
// keeps them beside its program's folder, in share/games/<program> (/usr/games/pellora reads
// /usr/share/games/pellora), so a tree that was unpacked or moved elsewhere still finds its own;
// a game run from its build tree uses that tree's resource root.
#pragma once

#include <string>

// The resource root for the program running at programPath (the link /proc/self/exe is
// followed): share/games/<programName> beside the program's folder when that folder exists,
// otherwise buildRoot.
std::string defaultResourceRoot(const std::string& programPath, const std::string& programName,
                                const std::string& buildRoot);

// A path given on the command line made whole against the folder the game was started in, so
// that the resources and a screenshot are where the caller meant them, and the log names them
// in full.
std::string wholePath(const std::string& path);
