// The drawing surface as the engine sees it: a frame in pixels and a design resolution in
// points that the game lays itself out in, related by a resolution policy.
#pragma once

#include "engine/base/Ref.h"
#include "engine/director/PixelMapping.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    // Both axes stretched independently to fill the frame.
    EXACT_FIT,
    // One scale (the larger) for both axes; the frame is filled and the overflow cut off.
    NO_BORDER,
    // One scale (the smaller) for both axes; all of the design is shown, with bars.
    SHOW_ALL,
    // scale = frame height / design height; the design width becomes
    // ceil(frame width / scale), so only the width follows the screen's aspect ratio.
    FIXED_HEIGHT,
    // The same with the axes exchanged.
    FIXED_WIDTH,
};

class View : public Ref {
public:
    // A view of the default frame, 640 × 960 pixels (a backend sets the real one).
    static View* create(const std::string& name);
    static View* createWithFrameSize(const std::string& name, const Size& framePixels);

    const std::string& getName() const { return _name; }

    // The frame in pixels. Changing it refits the design resolution.
    void setFrameSize(const Size& framePixels);
    const Size& getFrameSize() const { return _frameSize; }

    // Until this is called the design resolution equals the frame size (scale 1).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // FIXED_HEIGHT only: the width it gives is kept within [minWidth, maxWidth] points (0: no
    // bound). A wider frame shows the design centred, with the frame's sides beside it; a
    // narrower one shows the design's whole width, smaller, centred from top to bottom.
    void setDesignWidthRange(float minWidth, float maxWidth);
    // The whole frame in design points (y up): the visible design and the parts of the frame
    // beside it, which full-screen art covers too.
    Rect getFrameRectInDesign() const;
    // The custom event dispatched after the frame has changed under a running game
    // (Director::changeFrameSize): the design size may be another, and the running screens lay
    // themselves out again at it.
    static constexpr const char* kFrameChangedEvent = "engine.view.frameChanged";
    // The design size after the policy has been applied (FIXED_HEIGHT adjusts the width).
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // The part of the design that is on screen, in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design point along each axis.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design resolution lands in the frame, in pixels (origin at the top-left).
    const Rect& getViewportInPixels() const { return _viewport; }
    // Design points to pixels of the frame, as the viewport and the scales place them.
    PixelMapping getPixelMapping() const {
        return PixelMapping{_scaleX, _scaleY, _viewport.origin.x,
                            _viewport.origin.y + _viewport.size.height};
    }

    // A frame point in pixels (origin at the top-left, y down) as a design point (origin at
    // the lower-left of the design, y up). Backends feed touches through this.
    Vec2 convertFramePointToDesign(const Vec2& framePixels) const;

private:
    View(const std::string& name, const Size& framePixels);
    void updateDesignResolution();
    // Centres the design, at the current scale, in the frame.
    void centreViewport();

    std::string _name;
    Size _frameSize;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    float _minDesignWidth = 0.0f;
    float _maxDesignWidth = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewport;
};

} // namespace engine
