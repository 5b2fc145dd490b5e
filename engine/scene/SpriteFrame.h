// A picture inside a texture atlas: the region it occupies, whether it is stored turned, and
// how the trimmed picture sits in its untrimmed original. Kept in pixels of the texture as the
// atlas gives it, and in design points (pixels / the director's content scale factor at the
// time the frame is made).
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    // textureFile: full path of the atlas image. rectInPixels: the picture's region in the
    // image (origin at the top-left, y down), with the picture's own (unturned) width and
    // height. rotated: stored turned 90° clockwise, so it occupies height × width pixels.
    // offsetInPixels: the centre of the trimmed picture relative to the centre of the
    // original, y up. originalSizeInPixels: the untrimmed size.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectInPixels,
                               bool rotated, const Vec2& offsetInPixels,
                               const Size& originalSizeInPixels);
    // A whole untrimmed region of an image.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectInPixels);

    const std::string& getTextureFile() const { return _textureFile; }
    bool isRotated() const { return _rotated; }

    const Rect& getRectInPixels() const { return _rectInPixels; }
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
    // The region of the image the picture occupies (width and height exchanged when rotated).
    Rect getTextureRegionInPixels() const;

    // In design points.
    const Rect& getRect() const { return _rect; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    SpriteFrame(const std::string& textureFile, const Rect& rectInPixels, bool rotated,
                const Vec2& offsetInPixels, const Size& originalSizeInPixels, float scale);

    std::string _textureFile;
    Rect _rectInPixels;
    bool _rotated;
    Vec2 _offsetInPixels;
    Size _originalSizeInPixels;
    Rect _rect;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
