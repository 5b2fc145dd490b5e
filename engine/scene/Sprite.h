// A node that shows one sprite frame (a picture of an atlas, or a whole image file), centred
// on its position by default. Its content size is the frame's untrimmed original size.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // A sprite without a picture (draws nothing until it gets a frame).
    static Sprite* create();
    // A whole PNG image found through FileUtils; nullptr (and one log line) when the file is
    // missing or not a PNG.
    static Sprite* create(const std::string& imageFile);
    // nullptr when the cache has no frame of that name (logged the first time the cache is
    // told of that name).
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // nullptr (and one log line) for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    const char* getClassName() const override { return "Sprite"; }
    std::string describeContent() const override;

    // Changes the picture; the content size follows the frame. A name the cache does not
    // know keeps the current frame (logged the first time the cache is told of that name).
    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    // The cache name of the frame shown, empty when the frame did not come by name.
    const std::string& getSpriteFrameName() const { return _frameName; }

    // Shows only a region of the current image: rect in design points of the image
    // (origin at its top-left, y down), untrimmed. The content size becomes the rect's size.
    void setTextureRect(const Rect& rect);
    // The frame's region in design points.
    Rect getTextureRect() const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint) override;

protected:
    Sprite();
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    RefPtr<SpriteFrame> _frame;
    std::string _frameName;
    bool _flippedX = false;
    bool _flippedY = false;
};

} // namespace engine
