// Points of the part of the design that is on screen (design points, y up), for placing nodes
// at its edges and corners. Every call re-reads the view, so results follow a resized window.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace pellora {

class VisibleRect {
public:
    // The visible origin and size; an empty rectangle while there is no view.
    static engine::Rect getVisibleRect();

    static engine::Vec2 left();   // middle of the left edge
    static engine::Vec2 right();  // middle of the right edge
    static engine::Vec2 top();    // middle of the top edge
    static engine::Vec2 bottom(); // middle of the bottom edge
    static engine::Vec2 center();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();

private:
    // Reads the view's visible rectangle into s_visibleRect.
    static void lazyInit();
    static engine::Rect s_visibleRect;
};

} // namespace pellora
