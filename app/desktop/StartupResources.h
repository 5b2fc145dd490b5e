// What the desktop game needs from its resource root, checked at start so that a broken or
// incomplete installation ends in one clear line per fault (naming the file and what to do)
// rather than in empty screens or a splash screen that never ends.
//
// Before the window: the root must be a folder holding the folder "layouts", and the fonts
// decide the labels' default face (with one of the two missing the other serves; with neither,
// the game's texts cannot be drawn). After the window, whose height picks the size of the art:
// every layout the game opens must read as a layout. An atlas of the edition at that size that
// is missing, no property list with frames, or without its picture is told and the screens go
// on without its pictures; a missing sound is told and stays silent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct StartupFault {
    std::string message;
    // The game cannot go on: it exits with status 2.
    bool fatal;
};

// The root folder and its layouts' folder; empty when both are there.
std::vector<StartupFault> checkResourceRoot(const std::string& root);

// The fonts in root/fonts; defaultFont becomes the face labels fall back to: the bold one when
// the regular is missing (told here; a missing bold face the font cache tells when a label
// first asks for it).
std::vector<StartupFault> checkFonts(const std::string& root, std::string& defaultFont);

// The sounds and the music in root/sounds; a missing one is never fatal.
std::vector<StartupFault> checkSounds(const std::string& root);

// The layouts (fatal) and the edition's atlases (not fatal) for a frame of that height in
// pixels.
std::vector<StartupFault> checkScreenResources(const std::string& root, float framePixelsHigh,
                                               int32_t itemType);
