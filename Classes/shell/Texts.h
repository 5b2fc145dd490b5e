// The texts the game shows on its buttons and in its questions, in one place and one case
// style: capitals, as every title of the art is. The rewarded offers are worded after what the
// installed video service does: with a video to watch, or, where a build has no video network
// and grants a reward at once, without one.
#pragma once

#include <string>

namespace pellora::texts {

constexpr const char* kQuitGame = "QUIT GAME?";
// Asked before the menu button or the pause popup's Menu leaves a game that has shots in it.
constexpr const char* kLeaveGame = "LEAVE THIS GAME?";

// The main menu's Level button: "LEVEL 12".
std::string levelButton(int level);

// Level mode, after every third loss of a level.
std::string skipLevelOffer();
// Endless mode, the up button's question.
std::string pushUpOffer();

} // namespace pellora::texts
