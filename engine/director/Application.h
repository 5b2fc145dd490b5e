// The application as a backend drives it: the hooks a backend calls around its frame loop.
// A backend asks for the drawing-surface attributes before it makes its window, calls
// launchFinished() once before the first frame, and enterBackground() / enterForeground()
// when the app is hidden (minimised) and shown again. The process has one application: the
// first one constructed registers itself, and getInstance() finds it until it is destroyed.
#pragma once

namespace engine {

class Application {
public:
    // Bits per channel of the drawing surface (a backend without GL context applies what it
    // can and ignores the rest).
    struct ContextAttributes {
        int red = 8;
        int green = 8;
        int blue = 8;
        int alpha = 8;
        int depth = 24;
        int stencil = 8;
    };

    // The registered application; nullptr when none exists.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual ContextAttributes glContextAttributes() const { return {}; }
    // Sets up the game and its first scene. False: nothing can be shown, and the backend
    // ends the run.
    virtual bool launchFinished() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
