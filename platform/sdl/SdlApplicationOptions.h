// How the desktop application runs: window or offscreen, frame size, screenshot, run time.
// Parsed from the command line of the desktop game.
#pragma once

#include <string>
#include <vector>

namespace platform_sdl {

struct SdlApplicationOptions {
    // The view's name (the engine's), the window's title and the name of the per-user folder
    // below SDL's "Pellora" one (the edition's, so editions keep their settings apart).
    std::string title = "Pellora";
    std::string windowTitle = "Pellora";
    std::string userFolder = "Pellora";
    // The window in screen units (405 × 720: content scale 2, the "medium" art), or the
    // offscreen surface in pixels.
    int frameWidth = 405;
    int frameHeight = 720;
    // The size was asked for (--frame): the window takes it, not the one remembered from the
    // last run.
    bool frameGiven = false;
    // The window starts in full screen (F11 and Alt+Enter switch it either way).
    bool fullscreen = false;
    // Draw into a software surface instead of a window: no display is needed, and game time
    // advances by one frame interval per frame, as fast as frames can be drawn.
    bool offscreen = false;
    // Write a PNG of the first frame shown at or after screenshotTime seconds of game time.
    std::string screenshotPath;
    double screenshotTime = 0.0;
    // End the run after this much game time; negative: run until the game ends. An offscreen
    // run with a screenshot and no time limit ends after the screenshot.
    double runTime = -1.0;
    // No audio device: nothing is played.
    bool silent = false;
    // A window is drawn through the accelerated renderer into a target texture even where
    // that renderer is a software rasteriser (otherwise only on a GPU).
    bool accelerated = false;
    // The folder the game's resources are found below (empty: keep FileUtils' root).
    std::string resourceRoot;
    // The folder the game writes its settings into (empty: SDL's per-user folder for
    // "Pellora" and userFolder).
    std::string writableFolder;
    // The face for labels without a usable font, found through FileUtils.
    std::string defaultFont = "fonts/Comfortaa-Regular.ttf";
};

// Reads the options from command-line arguments (without the program name):
//   --frame WxH            window or surface size
//   --offscreen            no window
//   --fullscreen           the window starts in full screen
//   --screenshot FILE[@T]  PNG of the frame shown at T seconds (default 0)
//   --run-time T           end after T seconds
//   --silent               no sound
//   --accelerated          the accelerated window drawing, even on a software rasteriser
//   --resources DIR        resource root
// False, with a message in `error`, for an unknown or malformed argument.
bool parseSdlApplicationOptions(const std::vector<std::string>& arguments,
                                SdlApplicationOptions& options, std::string& error);
// The text listing the options, for --help and errors.
const char* sdlApplicationUsage();

} // namespace platform_sdl
