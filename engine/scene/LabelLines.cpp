// engine::LabelLines: a label's lines placed in its box.
#include "engine/scene/LabelLines.h"

#include "engine/scene/DrawList.h"

namespace engine {

// _lineTop is the top edge of the next line in y-up local space, so text starts high and moves
// down by subtraction. In a box from 0 to 100, two centred lines of 20 start at (100 + 40) / 2 =
// 70 and end at 30.
LabelLines::LabelLines(const DrawLabel& label) : _label(label) {
    const Rect& box = label.box;
    const float textHeight = label.lineHeight * static_cast<float>(label.lines.size());
    _lineTop = box.getMaxY();
    if (label.vAlignment == TextVAlignment::CENTER) {
        _lineTop = box.getMinY() + (box.size.height + textHeight) / 2;
    } else if (label.vAlignment == TextVAlignment::BOTTOM) {
        _lineTop = box.getMinY() + textHeight;
    }
}

void LabelLines::place(float width, float height, Vec2 corners[4]) {
    const Rect& box = _label.box;
    float left = box.getMinX();
    if (_label.hAlignment == TextHAlignment::CENTER) {
        left += (box.size.width - width) / 2;
    } else if (_label.hAlignment == TextHAlignment::RIGHT) {
        left = box.getMaxX() - width;
    }
    // Centres the picture on its line: with the line's top at 70, height 20 and a picture 16 tall,
    // bottom is 70 - 18 = 52, leaving 2 points above and below.
    const float bottom = _lineTop - (_label.lineHeight + height) / 2;
    const Vec2 local[4] = {{left, bottom},
                           {left + width, bottom},
                           {left + width, bottom + height},
                           {left, bottom + height}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = _label.transform.apply(local[i]);
    }
    skip();
}

void LabelLines::skip() {
    _lineTop -= _label.lineHeight;
}

} // namespace engine
