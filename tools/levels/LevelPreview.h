// Pictures of built-in levels as the game draws them: the Level scene itself, loaded with the
// level and drawn by the desktop backend offscreen, written as PNG files. One level on the
// 320 × 480-point screen at 1, 2 or 4 pixels per point (the art of that size), or a sheet of
// consecutive levels in rows of ten, each under its number.
#pragma once

#include <string>

namespace leveltools {

constexpr float kScreenWidth = 320.0f; // design points
constexpr float kScreenHeight = 480.0f;
// The most levels one sheet holds (ten rows of ten at one pixel per point).
constexpr int kMaxSheetLevels = 100;
// Game time before the picture is taken: the thrower has put the first egg in the launcher
// and stands idle (seconds).
constexpr double kPreviewSeconds = 1.0;
// The seed of the shared random engine for a picture, so that a level always shows the same
// eggs in the launcher and the thrower's hand.
constexpr uint32_t kPreviewSeed = 1;

// False with the reason in error (no art, a level not in the table, an unwritable file).
bool writeLevelPreview(int level, int scale, const std::string& pngPath, std::string& error);
bool writeLevelSheet(int first, int last, const std::string& pngPath, std::string& error);

} // namespace leveltools
