/*
 * Fits a design size into a pixel frame and converts between the two. The constructor and each
 * setter store their input and then recompute the design size, scales and viewport together, so
 * the setters can be called in any order. The viewport is centred last, since it needs the final
 * size and scales. The getters and conversions only read these derived values.
 */
#include "engine/director/View.h"

#include "engine/base/Autoreleased.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The side that follows the frame: computed as frame × design / frame-of-the-fixed-side in
// double precision, so that exact fits (768 × 1024 → 360 × 480) do not round up by one.
float stretchedSide(float frameSide, float fixedDesignSide, float fixedFrameSide) {
    return static_cast<float>(
        std::ceil(static_cast<double>(frameSide) * fixedDesignSide / fixedFrameSide - 1e-9));
}

} // namespace

View* View::create(const std::string& name) {
    return createWithFrameSize(name, Size(640.0f, 960.0f));
}

View* View::createWithFrameSize(const std::string& name, const Size& framePixels) {
    return autoreleased(new View(name, framePixels));
}

View::View(const std::string& name, const Size& framePixels)
    : _name(name), _frameSize(framePixels), _requestedDesignSize(framePixels) {
    updateDesignResolution();
}

void View::setFrameSize(const Size& framePixels) {
    _frameSize = framePixels;
    updateDesignResolution();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void View::setDesignWidthRange(float minWidth, float maxWidth) {
    _minDesignWidth = minWidth;
    _maxDesignWidth = maxWidth;
    updateDesignResolution();
}

Rect View::getFrameRectInDesign() const {
    // The viewport counts y downwards and the design upwards, so the strip under the viewport
    // becomes the negative lower edge.
    const float below = _frameSize.height - _viewport.origin.y - _viewport.size.height;
    return Rect(-_viewport.origin.x / _scaleX, -below / _scaleY, _frameSize.width / _scaleX,
                _frameSize.height / _scaleY);
}

void View::updateDesignResolution() {
    // Starts again from the requested size; a width stretched or clamped for an earlier frame must
    // not feed into this fit.
    _designSize = _requestedDesignSize;
    // An empty side would give a zero divisor here or a zero scale for the conversions to divide
    // by, so the scales become 1.
    if (_designSize.width <= 0 || _designSize.height <= 0 || _frameSize.width <= 0 ||
        _frameSize.height <= 0) {
        _scaleX = _scaleY = 1.0f;
        _viewport = Rect(0, 0, _frameSize.width, _frameSize.height);
        return;
    }
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // A 640 × 1136 frame with design height 480 gives 270.4, rounded up to 271; the viewport
        // is then about 1.4 pixels wider than the frame.
        _designSize.width = stretchedSide(_frameSize.width, _designSize.height, _frameSize.height);
        // The scale still follows the height, which leaves strips at the sides.
        if (_maxDesignWidth > 0 && _designSize.width > _maxDesignWidth) {
            _designSize.width = _maxDesignWidth;
        } else if (_minDesignWidth > 0 && _designSize.width < _minDesignWidth) {
            // Here the scale must shrink too: with a minimum of 360, that frame gets scale 1.78
            // and about 141 spare pixels above and below.
            _designSize.width = _minDesignWidth;
            _scaleX = _scaleY = _frameSize.width / _minDesignWidth;
        }
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designSize.height = stretchedSide(_frameSize.height, _designSize.width, _frameSize.width);
        break;
    }
    centreViewport();
}

void View::centreViewport() {
    const float width = _designSize.width * _scaleX;
    const float height = _designSize.height * _scaleY;
    _viewport =
        Rect((_frameSize.width - width) / 2, (_frameSize.height - height) / 2, width, height);
}

Size View::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

Vec2 View::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        // A 320 × 480 design in a 640 × 1136 frame has scale 2.37, so 270.4 points show, starting
        // at x = 24.8.
        const Size visible = getVisibleSize();
        return Vec2((_designSize.width - visible.width) / 2,
                    (_designSize.height - visible.height) / 2);
    }
    return Vec2();
}

Vec2 View::convertFramePointToDesign(const Vec2& framePixels) const {
    // Inverse of PixelMapping::toPixels, measured up from the viewport's bottom edge; points
    // outside the viewport are not clamped.
    return Vec2((framePixels.x - _viewport.origin.x) / _scaleX,
                (_viewport.origin.y + _viewport.size.height - framePixels.y) / _scaleY);
}

} // namespace engine
