// Where the lines of a label go, for a backend that draws each line as a picture of its own (the
// desktop's and the browser's): the lines stacked in the label's box as its vertical alignment
// says, each line's picture aligned as its horizontal alignment says and centred on its line.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct DrawLabel;

class LabelLines {
public:
    // The label must outlive this placer.
    explicit LabelLines(const DrawLabel& label);

    // The world corners (bottom-left, bottom-right, top-right, top-left) of the next line's
    // picture, width × height points; then moves to the line below.
    void place(float width, float height, Vec2 corners[4]);
    // Moves to the line below with nothing drawn on this one.
    void skip();

private:
    const DrawLabel& _label;
    float _lineTop; // local points
};

} // namespace engine
