// Scaling full-screen artwork to cover the screen and the window beside it.
#include "Classes/screens/CoverBackground.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/FrameFollower.h"
#include "engine/director/View.h"
#include "engine/layout/LayoutPlacement.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <utility>

namespace pellora {
namespace {

constexpr const char* kFillName = "frameFill";

// Scales the node, evenly, so that it covers an area of the size; never smaller than it is.
void scaleToCover(engine::Node& node, const engine::Size& area) {
    const engine::Size art = node.getBoundingBox().size;
    if (art.width <= 0 || art.height <= 0) {
        return;
    }
    if (area.width > art.width || area.height > art.height) {
        node.setScale(node.getScale() * std::max(area.width / art.width, area.height / art.height));
    }
}

engine::Size frameSizeInDesign() {
    engine::Director& director = engine::Director::getInstance();
    const engine::View* view = director.getView();
    return view ? view->getFrameRectInDesign().size : director.getVisibleSize();
}

// The copy of the art that covers the window beside the design: it follows the frame from
// entering to leaving the running screen (a FrameFollower, so a screen that has gone leaves
// none behind, and one paused under a popup still follows).
class FrameFill : public engine::Sprite {
public:
    static FrameFill* create(engine::SpriteFrame* frame) {
        return engine::autoreleased(new FrameFill(),
                                    [frame](FrameFill& fill) { fill.initWithSpriteFrame(frame); });
    }
    void onEnter() override {
        Sprite::onEnter();
        _frameFollower.attach([this] { cover(); });
    }
    void onExit() override {
        _frameFollower.detach();
        Sprite::onExit();
    }
    void cover() {
        const engine::Size frame = frameSizeInDesign();
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        // Only beside the design: above and below a narrow window's design the art, zoomed
        // to the window's height, would show a giant slice of its title.
        setVisible(frame.width > visible.width);
        scaleToCover(*this, frame);
    }

private:
    engine::FrameFollower _frameFollower;
};

} // namespace

void coverVisibleArea(engine::Node* background) {
    if (!background) {
        return;
    }
    // Laid out again at another size, the art is fitted afresh from the scale its layout gave.
    if (const engine::LayoutPlacement* placement = engine::LayoutPlacement::of(*background)) {
        background->setScale(placement->getScale().x, placement->getScale().y);
    }
    scaleToCover(*background, engine::Director::getInstance().getVisibleSize());
    if (auto* sprite = dynamic_cast<engine::Sprite*>(background)) {
        fillFrameBeside(sprite);
    }
}

void fillFrameBeside(engine::Sprite* background) {
    engine::Node* parent = background ? background->getParent() : nullptr;
    if (!parent || !background->getSpriteFrame()) {
        return;
    }
    parent->removeChildByName(kFillName);
    FrameFill* fill = FrameFill::create(background->getSpriteFrame());
    fill->setAnchorPoint(background->getAnchorPoint());
    fill->setPosition(background->getPosition());
    fill->setScale(background->getScaleX(), background->getScaleY());
    fill->cover();
    parent->addChild(fill, background->getLocalZOrder() - 1, kFillName);
}

} // namespace pellora
