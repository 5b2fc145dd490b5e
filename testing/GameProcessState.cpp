// The one list of the game's process-wide resets. A subsystem that keeps state beyond a scene
// (a singleton, a static table, a class-wide pointer) gives itself a reset function next to
// that state and adds one line here; see "Process-wide state" in docs/architecture.md.
#include "testing/GameProcessState.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/gameplay/FailureCounts.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/TimeUtils.h"
#include "Classes/shell/TovPersistence.h"
#include "qv/QVDialogManager.h"

namespace pellora::testing {

void resetGameProcessState() {
    // What points into the scene graph goes first: the game scene and the dialogs on screen.
    MainGame::resetProcessState();
    qv::QVDialogManager::getInstance()->reset();
    AppDelegate::sharedInstance = nullptr;
    // Services.
    Audio::destroyInstance();
    // The service facades, the installed plug-ins (analytics among them) and the pacing.
    PluginUtils::resetProcessState();
    // Configuration, clocks and tables.
    GameConfig::resetProcessState();
    TimeUtils::resetProcessState();
    TovPersistence::resetProcessState();
    EggMatrixManager::resetProcessState();
    FailureCounts::resetProcessState();
}

} // namespace pellora::testing
