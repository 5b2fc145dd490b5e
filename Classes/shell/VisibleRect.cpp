// The visible rectangle, read from the director's view on every call.
#include "Classes/shell/VisibleRect.h"

#include "engine/director/Director.h"

namespace pellora {

// Scratch value overwritten by each public call, so it holds no more than the latest reading.
engine::Rect VisibleRect::s_visibleRect;

// Despite its name it reads the director every time; each accessor must call it first, or it would
// use an old rectangle.
void VisibleRect::lazyInit() {
    const engine::Director& director = engine::Director::getInstance();
    s_visibleRect = engine::Rect(director.getVisibleOrigin(), director.getVisibleSize());
}

engine::Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

// Edges include the visible origin: with origin (0, 40) and size 320 x 480, left is (0, 280) and
// top is (160, 520).
engine::Vec2 VisibleRect::left() {
    lazyInit();
    return {s_visibleRect.getMinX(), s_visibleRect.getMidY()};
}

engine::Vec2 VisibleRect::right() {
    lazyInit();
    return {s_visibleRect.getMaxX(), s_visibleRect.getMidY()};
}

engine::Vec2 VisibleRect::top() {
    lazyInit();
    return {s_visibleRect.getMidX(), s_visibleRect.getMaxY()};
}

engine::Vec2 VisibleRect::bottom() {
    lazyInit();
    return {s_visibleRect.getMidX(), s_visibleRect.getMinY()};
}

engine::Vec2 VisibleRect::center() {
    lazyInit();
    return {s_visibleRect.getMidX(), s_visibleRect.getMidY()};
}

// Since y points up, the top corners take the maximum y and the bottom ones the minimum.
engine::Vec2 VisibleRect::leftTop() {
    lazyInit();
    return {s_visibleRect.getMinX(), s_visibleRect.getMaxY()};
}

engine::Vec2 VisibleRect::rightTop() {
    lazyInit();
    return {s_visibleRect.getMaxX(), s_visibleRect.getMaxY()};
}

engine::Vec2 VisibleRect::leftBottom() {
    lazyInit();
    return {s_visibleRect.getMinX(), s_visibleRect.getMinY()};
}

engine::Vec2 VisibleRect::rightBottom() {
    lazyInit();
    return {s_visibleRect.getMaxX(), s_visibleRect.getMinY()};
}

} // namespace pellora
