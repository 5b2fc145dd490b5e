// Pictures of built-in levels drawn by the desktop backend offscreen, written as PNG files:
// one level on the 320 × 480-point screen at 1, 2 or 4 pixels per point (with the art of
// that size), or a sheet of consecutive levels in rows of ten, each under its number.
#pragma once

#include <string>

namespace leveltools {

// The most levels one sheet holds (ten rows of ten at one pixel per point).
constexpr int kMaxSheetLevels = 100;

// False with the reason in error (no art, a level not in the table, an unwritable file).
bool writeLevelPreview(int level, int scale, const std::string& pngPath, std::string& error);
bool writeLevelSheet(int first, int last, const std::string& pngPath, std::string& error);

} // namespace leveltools
