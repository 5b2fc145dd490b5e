// The three sizes of the art and the frame heights that pick them.
#include "Classes/shell/ResourceFolders.h"

namespace pellora {

ResourceFolders ResourceFolders::forFrameHeight(float framePixelsHigh) {
    if (framePixelsHigh > 960.0f) {
        return {4.0f, {"resources-large", "large"}};
    }
    if (framePixelsHigh > 480.0f) {
        return {2.0f, {"resources-medium", "medium"}};
    }
    return {1.0f, {"resources-small", "small"}};
}

} // namespace pellora
