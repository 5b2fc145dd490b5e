// A seed of the game's random numbers as a player gives it (`--seed N`, the page's `?seed=N`).
#pragma once

#include <cstdint>
#include <string>

// True with the seed when the text is a whole number from 0 to 4294967295 and nothing else.
bool parseSeed(const std::string& text, uint32_t& seed);
