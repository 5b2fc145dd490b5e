/*
 * Turns an image file or a sprite frame into a node that appends one textured quad to the draw
 * list. The factories that take a file or a frame name resolve it to a frame and go through
 * createWithSpriteFrame, while create without arguments leaves the sprite with no frame and
 * nothing to draw. Installing a frame also resets the content size and clears the remembered frame
 * name, so callers that want to keep a name set it afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstring>
#include <vector>

namespace engine {
namespace {

// Width and height in pixels from the header of a PNG file.
bool readPngSize(const std::vector<uint8_t>& bytes, Size& size) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes cover the signature (0-7), the chunk length (8-11), the type IHDR (12-15), the
    // width (16-19) and the height (20-23), so the reads below stay in bounds.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return false;
    }
    // PNG stores integers high byte first; the bytes 0, 0, 1, 0 give 256 whatever the byte order
    // of the machine.
    auto bigEndian = [&bytes](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
               (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
    };
    size = Size(static_cast<float>(bigEndian(16)), static_cast<float>(bigEndian(20)));
    return size.width > 0 && size.height > 0;
}

} // namespace

Sprite* Sprite::create() {
    return autoreleased(new Sprite());
}

Sprite* Sprite::create(const std::string& imageFile) {
    const FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(imageFile);
    Size pixels;
    // An empty path short-circuits the test, so no read is tried for a file that was not found.
    if (fullPath.empty() || !readPngSize(files.getDataFromFile(fullPath), pixels)) {
        logError("sprites", "image %s %s", imageFile.c_str(),
                 fullPath.empty() ? "not found" : "is not a PNG file");
        return nullptr;
    }
    return createWithSpriteFrame(
        SpriteFrame::create(fullPath, Rect(0, 0, pixels.width, pixels.height)));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    SpriteFrame* frame = cache.getSpriteFrameByName(frameName);
    if (!frame) {
        if (cache.isFirstReportOfMissingFrame(frameName)) {
            logError("sprites", "no sprite frame named %s; no sprite is made of it",
                     frameName.c_str());
        }
        return nullptr;
    }
    Sprite* sprite = createWithSpriteFrame(frame);
    // Must follow creation, because installing the frame clears the name.
    sprite->_frameName = frameName;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logError("sprites", "createWithSpriteFrame: no frame given");
        return nullptr;
    }
    return autoreleased(new Sprite(), [&](Sprite& sprite) { sprite.initWithSpriteFrame(frame); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return true;
}

std::string Sprite::describeContent() const {
    if (!_frameName.empty() || !_frame) {
        return _frameName;
    }
    const std::string& file = _frame->getTextureFile();
    // With "img/hero.png" the slash is at 3 and the result is "hero.png"; with no slash, npos + 1
    // wraps to 0 and the whole name is returned.
    return file.substr(file.find_last_of('/') + 1);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    SpriteFrame* frame = cache.getSpriteFrameByName(frameName);
    if (!frame) {
        if (cache.isFirstReportOfMissingFrame(frameName)) {
            logError("sprites",
                     "no sprite frame named %s; sprites asked to show it keep their picture",
                     frameName.c_str());
        }
        return;
    }
    setSpriteFrame(frame);
    _frameName = frameName;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logError("sprites", "setSpriteFrame: no frame given to %s \"%s\"", getClassName(),
                 getName().c_str());
        return;
    }
    _frame = frame;
    _frameName.clear();
    // The original size, not the trimmed one, so anchor and layout ignore how much was trimmed
    // away.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    if (!_frame) {
        logError("sprites", "setTextureRect: %s \"%s\" has no image", getClassName(),
                 getName().c_str());
        return;
    }
    const float scale = Director::getInstance().getContentScaleFactor();
    // A copy, since setSpriteFrame empties _frameName before it is put back below.
    const std::string name = _frameName;
    // The given rectangle is in points and the frame is made from pixels: at scale 2, an x of 10
    // becomes 20.
    setSpriteFrame(SpriteFrame::create(_frame->getTextureFile(),
                                       Rect(rect.origin.x * scale, rect.origin.y * scale,
                                            rect.size.width * scale, rect.size.height * scale)));
    _frameName = name;
}

Rect Sprite::getTextureRect() const {
    return _frame ? _frame->getRect() : Rect();
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint) {
    if (!_frame) {
        return;
    }
    // For content 100 wide, a picture 60 wide and an offset of 10, x is 20 + 10 = 30. A changed
    // content size moves the picture but does not stretch it.
    const Size& content = getContentSize();
    const Rect& rect = _frame->getRect();
    const Vec2& offset = _frame->getOffset();
    // The trimmed picture sits in the original by its offset from the centre (y up).
    float x = (content.width - rect.size.width) / 2 + offset.x;
    float y = (content.height - rect.size.height) / 2 + offset.y;
    if (_flippedX) {
        // Mirrors the placement within the content: the 30 above becomes 100 - 30 - 60 = 10,
        // swapping the left and right margins.
        x = content.width - x - rect.size.width;
    }
    if (_flippedY) {
        y = content.height - y - rect.size.height;
    }
    DrawQuad quad;
    quad.transform = nodeToWorld;
    quad.localRect = Rect(x, y, rect.size.width, rect.size.height);
    quad.textureFile = _frame->getTextureFile();
    quad.textureRect = _frame->getTextureRegionInPixels();
    quad.rotated = _frame->isRotated();
    // Moving the rectangle does not mirror the image itself, so the flags go along with the quad.
    quad.flippedX = _flippedX;
    quad.flippedY = _flippedY;
    quad.color = Color4B(tint.color.r, tint.color.g, tint.color.b, tint.opacity);
    list.add(std::move(quad));
}

} // namespace engine
