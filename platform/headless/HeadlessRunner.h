// Runs the engine (and the game on it) without a window: a manual clock that moves exactly
// 1/60 s per frame, recorded audio and opened addresses, estimated font metrics, a fresh temporary
// writable folder, input injected at design points, and a text dump of the visible scene. Tests,
// benchmarks, tools and the bot drive everything through one of these.
//
// Only one runner may exist at a time: it installs itself into the process-wide Platform and
// Director. It starts and ends with the engine's process-wide objects in a fresh state
// (scenes, actions, scheduled callbacks, listeners, sprite frames, settings, search paths, the
// texture key), so every runner starts clean. The game's own process-wide objects are reset by
// pellora::testing::GameRunner (testing/GameRunner.h), which runs the game on one of these.
#pragma once

#include "engine/director/Application.h"
#include "engine/director/View.h"
#include "engine/events/EventKeyboard.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/EstimatedFontMetrics.h"
#include "platform/headless/AudioRecorder.h"
#include "platform/headless/DrawListCapture.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/RecordingHostServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class LocalFileSystem;
class Node;
class Scene;
} // namespace engine

namespace platform_headless {

struct HeadlessOptions {
    // The screen in pixels: 640 × 960 is the design (320 × 480) at content scale 2.
    engine::Size framePixels{640.0f, 960.0f};
    // The design resolution the view starts with (the game sets its own at launch).
    engine::Size designSize{320.0f, 480.0f};
    engine::ResolutionPolicy policy = engine::ResolutionPolicy::FIXED_HEIGHT;
    // The folder the game's resources are searched below (empty: none).
    std::string resourceRoot;
    int64_t wallStartMilliseconds = ManualClock::kDefaultWallStartMilliseconds;
    uint32_t randomSeed = 1;
    // Keep a copy of every frame's draw list (off for benchmarks that time the engine alone).
    bool captureDrawList = true;
};

class HeadlessRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessRunner(const HeadlessOptions& options = HeadlessOptions());
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    ManualClock& clock() { return _clock; }
    AudioRecorder& audio() { return _audio; }
    // Opened addresses and the clipboard.
    RecordingHostServices& host() { return _host; }
    engine::LocalFileSystem& files() { return *_files; }
    // The temporary writable folder, ending in '/'.
    std::string writableFolder() const;
    engine::View* view() const;

    // Launches the application as a backend does before its first frame: asks for its surface
    // attributes (kept for contextAttributes()), then runs launchFinished() and returns what it
    // reports. From then on enterBackground() and enterForeground() go to its hooks.
    bool launch(engine::Application& application);
    // The app is hidden and shown again: the launched application's hooks, or without one the
    // director's frame loop stopped and restarted. A second call in the same state does
    // nothing, as on a backend.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }
    // What the launched application asked for (the defaults before a launch).
    const engine::Application::ContextAttributes& contextAttributes() const {
        return _contextAttributes;
    }

    // Runs frames: each advances the clock by 1/60 s, then runs one Director::mainLoop.
    void step(int frames = 1);
    // Runs the whole number of frames nearest to `seconds`.
    void advance(double seconds);
    // Runs one frame of any length in seconds (a long frame, or 0 for one in which no time
    // passes): the clock moves on by it, to the microsecond, then one Director::mainLoop.
    void stepFrame(float seconds);
    // Frames run so far.
    uint64_t frame() const;

    // Input at design points (y up), delivered at the start of the next frame.
    void touchBegan(const engine::Vec2& point, int id = 0);
    void touchMoved(const engine::Vec2& point, int id = 0);
    void touchEnded(const engine::Vec2& point, int id = 0);
    void touchCancelled(const engine::Vec2& point, int id = 0);
    // Began, one frame, ended, one frame.
    void tap(const engine::Vec2& point, int id = 0);
    // Taps the middle of the node's content, wherever its parents put it on screen.
    void tapNode(const engine::Node& node);
    void keyPressed(engine::EventKeyboard::KeyCode code);
    void keyReleased(engine::EventKeyboard::KeyCode code);
    // The mouse pointer over the point with no button held.
    void hover(const engine::Vec2& point);
    // A pad's aiming stick at that tilt (x right, y up, −1 to 1).
    void stick(const engine::Vec2& tilt);

    // The visible part of the running scene as an indented tree, one node per line:
    // class, name, tag, position and what it shows (frame name, label text).
    std::string dumpScene() const;
    static std::string dumpTree(const engine::Node& root);
    // The first node of that name in the running scene, depth first; nullptr when none.
    engine::Node* findNode(const std::string& name) const;
    static engine::Node* findNode(engine::Node& root, const std::string& name);
    // What the last frame drew.
    const engine::DrawList& lastDrawList() const { return _capture.last(); }
    // The pictures the game asked the renderer to prepare, in order.
    const std::vector<std::string>& preparedTextures() const { return _capture.preparedTextures(); }

private:
    ManualClock _clock;
    AudioRecorder _audio;
    RecordingHostServices _host;
    DrawListCapture _capture;
    engine::EstimatedFontMetrics _fonts;
    std::unique_ptr<engine::LocalFileSystem> _files;
    engine::Application* _application = nullptr;
    engine::Application::ContextAttributes _contextAttributes;
    bool _inBackground = false;
};

} // namespace platform_headless
