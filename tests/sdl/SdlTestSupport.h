// Shared pieces of the SDL backend tests: dummy drivers, a scratch folder, captured log
// lines and small generated fixture files.
#pragma once

#include "engine/base/Log.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "platform/sdl/SdlApplicationOptions.h"

#include <SDL_joystick.h>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sdl_test {

// SDL's dummy video and audio drivers unless the environment names others, so the tests need
// no display and no sound card.
void useDummyDrivers();

// A fresh folder below the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return _path; }
    std::string file(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// The options of a silent offscreen application (no display, no sound card; game time moves
// one interval per frame) writing into the folder; a frame size of 0 × 0 keeps the default.
// With a screenshot path, the frame shown at screenshotTime (seconds) is written there and the
// run ends after it.
struct OffscreenFrame {
    int width = 0;
    int height = 0;
    std::string screenshotPath;
    double screenshotTime = 0.0;
    // A window of SDL's dummy video driver in place of the surface: it can be resized.
    bool window = false;
};
platform_sdl::SdlApplicationOptions offscreenOptions(const ScratchFolder& folder,
                                                     const OffscreenFrame& frame = {});

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return _lines; }
    // Lines that contain the text.
    size_t count(const std::string& text) const;

private:
    std::vector<std::string> _lines;
    engine::LogSink _previous;
};

// A mono 16-bit WAV file with a sine tone.
void writeToneWav(const std::string& path, float seconds, float hertz);

// A PNG of width × height pixels, transparent, with filled rectangles (pixels, origin top-left).
struct FilledRect {
    int x, y, width, height;
    uint8_t r, g, b, a;
};
void writePicture(const std::string& path, int width, int height,
                  const std::vector<FilledRect>& rects);

// A TrueType face for label tests: the game's font in the resource root when it is built,
// else the system's copy of the same family.
std::string testFontPath();

// The colour of a frame's picture at (u from the left, v from the bottom) of its untrimmed
// canvas, read from the atlas image itself; a failure and black when the cache lacks it.
engine::Color4B atlasTexel(const std::string& frameName, float u, float v);

// A clockwise turn by degrees (y up), then a translation by (x, y) points.
engine::AffineTransform turnedClockwise(float degrees, float x, float y);

// Whether two colours agree within tolerance per channel (alpha ignored).
::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected,
                                int tolerance = 4);

// Plugs in one of SDL's virtual joysticks that SDL takes for a game pad (every button and axis
// of the game controller API) and opens it, for the test to move; a null joystick (the reason in
// a failure) when SDL cannot. The test unplugs it by closing the joystick and detaching `device`.
struct VirtualPad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};
VirtualPad plugVirtualPad();

} // namespace sdl_test
