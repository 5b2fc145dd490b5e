// A frame size written "WxH" (such as 640x960), as command lines and record files give it.
#pragma once

#include <string_view>

namespace engine {

// Reads "WxH": two whole numbers of decimal digits only (no sign, no blanks), each from 1 to
// largestSide pixels, joined by one 'x'. False (width and height untouched) for anything else.
bool parseFrameSize(std::string_view text, int largestSide, int& width, int& height);

} // namespace engine
