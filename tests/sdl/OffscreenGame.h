// The game as the desktop backend draws it offscreen, for the screenshot tests: the engine's and
// the game's process-wide state fresh, an application on the real resources with a frame of the
// given size, the launch's context, and frames, mouse input and pictures at design points. It
// resets that state again when it goes; one exists at a time.
#pragma once

#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlScreenshot.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace sdl_test {

class OffscreenGame {
public:
    // The application writes into the folder, which must outlive this. `pixelsPerPoint` is the
    // design's scale on the frame.
    OffscreenGame(const ScratchFolder& folder, const OffscreenFrame& frame, float pixelsPerPoint);
    ~OffscreenGame();
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    bool isReady() const { return _app->isReady(); }
    // The launch's context (search paths and atlases for this frame, audio, loaders); false when
    // it could not be made.
    bool createContext();
    platform_sdl::SdlApplication& app() { return *_app; }

    // Frames of 1/60 s.
    void frames(int count);
    // Frames until the condition holds, `limit` at the most; whether it held.
    template <typename Condition>
    bool framesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit && !condition(); ++i) {
            frames(1);
        }
        return condition();
    }
    // A design point's pixel on the frame, origin at the top-left.
    int pixelX(const engine::Vec2& point) const;
    int pixelY(const engine::Vec2& point) const;
    // One left-button event at the point (a motion with the button held), then one frame.
    void mouse(Uint32 type, const engine::Vec2& point);
    // Button down and up at the point, a frame after each.
    void click(const engine::Vec2& point);
    // The mouse moved to the point with no button held, then one frame.
    void hover(const engine::Vec2& point);

    // The frame shown now.
    platform_sdl::SurfacePtr shown();
    // The frame shown now written as a PNG of that name into the folder (and copied into the
    // folder PELLORA_SCREENSHOT_DIR names, when set, for a look), then read back.
    platform_sdl::SurfacePtr picture(const std::string& name);
    // The colour of a frame at a design point.
    engine::Color4B at(const SDL_Surface& frame, const engine::Vec2& point) const;

private:
    const ScratchFolder& _folder;
    const float _pixelsPerPoint;
    const int _frameHeight;
    std::unique_ptr<platform_sdl::SdlApplication> _app;
    engine::RefPtr<pellora::Context> _context;
};

} // namespace sdl_test
