// The atlas names of both editions.
#include "Classes/shell/StartupAtlases.h"

namespace pellora {

// Any item type other than 0 or 1 gets just the three shared names; type 1 gives control, sprite,
// content, bubble, game-bubble.
std::vector<std::string> startupAtlasNames(int32_t itemType) {
    std::vector<std::string> names = {"control", "sprite", "content"};
    if (itemType == 0) {
        names.insert(names.end(), {"egg", "game-egg"});
    } else if (itemType == 1) {
        names.insert(names.end(), {"bubble", "game-bubble"});
    }
    return names;
}

} // namespace pellora
