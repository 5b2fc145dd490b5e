// --check: the game's invariants (testing/GameInvariants.h) after every frame; the first frame
// that breaks one stops the run with its faults.
#include "app/headless/ScriptPlayer.h"
#include "testing/GameInvariants.h"

namespace pellora::headless {

bool ScriptPlayer::brokeInvariants() {
    if (!_invariants) {
        return false;
    }
    _invariantFaults = _invariants->checkFrame();
    if (_invariantFaults.empty()) {
        return false;
    }
    _faultFrame = _framesRun;
    return true;
}

} // namespace pellora::headless
