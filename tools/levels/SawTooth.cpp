/*
 * Walks the range one whole chapter at a time, asks the caller's measure for each level and fits a
 * least-squares line through the chapter means.
 */
#include "tools/levels/SawTooth.h"

#include <utility>
#include <vector>

namespace leveltools {

namespace {

// The mean of the figures there are; none when there are none.
struct Mean {
    double sum = 0;
    int count = 0;
    void add(double value) {
        sum += value;
        ++count;
    }
    std::optional<double> value() const {
        return count ? std::optional<double>(sum / count) : std::nullopt;
    }
};

} // namespace

SawTooth measureSawTooth(int from, int to,
                         const std::function<std::optional<double>(int level)>& measure) {
    SawTooth result;
    std::vector<std::pair<double, double>> means; // chapter index, mean
    // Rounds from up to the next chapter start, so a chapter covered only in part is left out:
    // from 1 starts at 1, from 2 at 21 and from 21 at 21.
    for (int start = ((from - 1 + kChapter - 1) / kChapter) * kChapter + 1;
         start + kChapter - 1 <= to; start += kChapter) {
        Mean first, last, all;
        for (int i = 0; i < kChapter; ++i) {
            const std::optional<double> value = measure(start + i);
            if (!value) {
                continue;
            }
            all.add(*value);
            if (i < kChapterEdge) {
                first.add(*value);
            }
            if (i >= kChapter - kChapterEdge) {
                last.add(*value);
            }
        }
        // Adds 1 when true; a chapter with no figures at one of its edges does not count as
        // rising.
        result.rising += first.value() && last.value() && *last.value() > *first.value();
        if (all.value()) {
            // x is the chapter's place in the range, so a chapter without figures leaves a gap and
            // does not shift the later ones.
            means.emplace_back(result.chapters, *all.value());
        }
        ++result.chapters;
    }
    // A slope needs two points, and as the x values differ the divisor is not zero. Means of 2, 3
    // and 5 give (3 · 13 − 3 · 10) / (3 · 5 − 3 · 3) = 1.5.
    if (means.size() > 1) {
        const double n = static_cast<double>(means.size());
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const auto& [x, y] : means) {
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        result.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    }
    return result;
}

} // namespace leveltools
