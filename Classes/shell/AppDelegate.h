// The application delegate: the one object the engine runs the game through. Its launch sets
// up the view and frame rate, creates the one game context (which every screen and the board
// model reach through sharedInstance), starts the services and shows the splash screen.
#pragma once

#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Application.h"

namespace pellora {

class AppDelegate : public engine::Application {
public:
    // The design resolution the game is laid out in, the height fixed.
    static constexpr float kDesignWidth = 320.0f;
    static constexpr float kDesignHeight = 480.0f;
    // The narrowest and widest screens the layouts are made for (points across).
    static constexpr float kNarrowestDesignWidth = 270.0f;
    static constexpr float kWidestDesignWidth = 360.0f;

    // The one delegate, set as the first step of launch; null before.
    static AppDelegate* sharedInstance;

    AppDelegate() = default;
    ~AppDelegate() override;

    // Red, green, blue and alpha 8 bits, depth 24, stencil 8.
    ContextAttributes glContextAttributes() const override;
    // In order: sharedInstance; a view "Pellora" when the engine has none; 320 × 480 with the
    // height fixed; 1/60 s frames; the context (none when its init fails, and launch goes on);
    // the service layer; the splash as the first scene; the frame-rate overlay off. False
    // (logged, nothing to show) when the splash cannot be built.
    bool launchFinished() override;
    // Stops the frame loop: no drawing, no scheduled updates; nothing else (no audio call, no
    // write: stored values are written when they change).
    void enterBackground() override;
    // Restarts the frame loop where it stopped.
    void enterForeground() override;

    // The game context, or null while none is set.
    virtual Context* getContext() const { return _context.get(); }
    // Holds context (one reference) in place of the previous one; the one already held is kept
    // as it is.
    virtual void setContext(Context* context) { _context = context; }

private:
    engine::RefPtr<Context> _context;
};

} // namespace pellora
