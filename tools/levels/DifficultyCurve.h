// The difficulty curve picture, drawn from a validation table by the plotting script beside
// this file (difficulty_curve.py, with Debian's python3-matplotlib).
#pragma once

#include <string>

namespace leveltools {

// Runs the script on the table (plain arguments, no shell) and writes its picture over a regular
// file or nothing at pngPath; the exit status: 0 drawn, 1 a table that does not read (the script
// said which line) or a picture that cannot be written (one line), 127 when the script or Python
// cannot be started.
int drawDifficultyCurve(const std::string& csvPath, const std::string& pngPath);

} // namespace leveltools
