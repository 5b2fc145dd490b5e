// The buttons of a game pad the game plays with, named by their place on the pad as every
// backend's pad layout has them (A the bottom face button, B the right one, X the left one), and
// what each is to the game: A and X the pad's own KEY_PAD_A and KEY_PAD_X (shoot, swap), B the
// back key, Start the menu key (the pause popup), the D-pad the arrows.
#pragma once

#include "engine/events/EventKeyboard.h"

namespace engine {

enum class GamepadButton { A, B, X, Start, DpadUp, DpadDown, DpadLeft, DpadRight };

// The key a pad's button comes as.
EventKeyboard::KeyCode keyCodeFor(GamepadButton button);

} // namespace engine
