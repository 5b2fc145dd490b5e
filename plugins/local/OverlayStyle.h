// The look shared by the desktop's service simulations: one font, a few colours, sizes in
// design points.
#pragma once

#include "engine/math/Color.h"

namespace plugins::overlay_style {

constexpr const char* kFont = "fonts/Comfortaa-Bold.ttf";
constexpr float kTitleSize = 18.0f;
constexpr float kTextSize = 13.0f;
constexpr float kButtonTextSize = 14.0f;
// Height of the banner strip at the bottom of the screen; the game's layouts keep it free.
constexpr float kBannerHeight = 40.0f;
constexpr float kButtonHeight = 34.0f;
constexpr float kMargin = 12.0f;

// Behind a full-screen ad or a dialog.
constexpr engine::Color4B kShade(0, 0, 0, 170);
constexpr engine::Color4B kPanel(38, 50, 72, 255);
constexpr engine::Color4B kAdBackground(24, 28, 40, 255);
constexpr engine::Color4B kBanner(250, 206, 70, 255);
constexpr engine::Color4B kButton(72, 156, 230, 255);
constexpr engine::Color4B kQuietButton(96, 106, 128, 255);
constexpr engine::Color4B kText(255, 255, 255, 255);
constexpr engine::Color4B kDarkText(40, 32, 10, 255);
constexpr engine::Color4B kToast(20, 20, 20, 220);

// The service dialogs (sign-in, the review prompt, the leaderboard) wear the game's popup look:
// its cream card with a dark brown edge and text under an orange ribbon, and its pill buttons
// (flat colours stand in where the game's art is not loaded).
constexpr engine::Color4B kCard(255, 247, 227, 255);
constexpr engine::Color4B kCardEdge(59, 38, 22, 255);
constexpr engine::Color4B kRibbon(229, 139, 28, 255);
constexpr float kCardEdgeWidth = 3.0f;
constexpr const char* kPrimaryPill = "btn_wide_green.png";
constexpr const char* kQuietPill = "btn_wide_orange.png";

} // namespace plugins::overlay_style
