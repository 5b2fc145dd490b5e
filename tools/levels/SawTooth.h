// The saw-tooth figures of a difficulty measure over whole 20-level chapters: in how many
// chapters the last five levels measure above the first five, and the slope of the chapter
// means (least squares, per chapter). A level without a figure (a level never won has no
// shots per win) is left out of its chapter's means rather than counted as 0.
#pragma once

#include <functional>
#include <optional>

namespace leveltools {

constexpr int kChapter = 20;    // levels per chapter
constexpr int kChapterEdge = 5; // the first and last levels of a chapter compared

struct SawTooth {
    int chapters = 0; // whole chapters in the range
    int rising = 0;   // chapters whose last five levels' mean exceeds their first five's
    double slope = 0; // change of the chapter mean per chapter
};

SawTooth measureSawTooth(int from, int to,
                         const std::function<std::optional<double>(int level)>& measure);

} // namespace leveltools
