/*
 * Builds a frame whose values are fixed when it is made: pixel values are stored as given and the
 * constructor works out the design-point values beside them. Both create functions end in the same
 * constructor, so a frame keeps the scale read at that moment even if the director's scale changes
 * later.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rectInPixels,
                                 bool rotated, const Vec2& offsetInPixels,
                                 const Size& originalSizeInPixels) {
    float scale = Director::getInstance().getContentScaleFactor();
    // The constructor divides by this value, so zero or less falls back to 1, where points equal
    // pixels.
    if (scale <= 0.0f) {
        scale = 1.0f;
    }
    return autoreleased(new SpriteFrame(textureFile, rectInPixels, rotated, offsetInPixels,
                                        originalSizeInPixels, scale));
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rectInPixels) {
    return create(textureFile, rectInPixels, false, Vec2(), rectInPixels.size);
}

SpriteFrame::SpriteFrame(const std::string& textureFile, const Rect& rectInPixels, bool rotated,
                         const Vec2& offsetInPixels, const Size& originalSizeInPixels, float scale)
    : _textureFile(textureFile), _rectInPixels(rectInPixels), _rotated(rotated),
      _offsetInPixels(offsetInPixels), _originalSizeInPixels(originalSizeInPixels),
      _rect(rectInPixels.origin.x / scale, rectInPixels.origin.y / scale,
            rectInPixels.size.width / scale, rectInPixels.size.height / scale),
      _offset(offsetInPixels / scale),
      _originalSize(originalSizeInPixels.width / scale, originalSizeInPixels.height / scale) {}

// A 30 × 32 picture stored turned gives a region 32 wide and 30 high at the same origin.
Rect SpriteFrame::getTextureRegionInPixels() const {
    if (!_rotated) {
        return _rectInPixels;
    }
    return Rect(_rectInPixels.origin.x, _rectInPixels.origin.y, _rectInPixels.size.height,
                _rectInPixels.size.width);
}

} // namespace engine
