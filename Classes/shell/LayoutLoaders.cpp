#include "Classes/shell/LayoutLoaders.h"

#include "Classes/board/EggSprite.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/screens/SettingPopup.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"
#include "qv/QVLoader.h"

namespace pellora {

void registerLayoutLoaders() {
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::getInstance();
    library.registerNodeLoader("EggSprite",
                               qv::QVLoader<EggSprite, engine::SpriteLoader>::loader());
    library.registerNodeLoader("QuestionPopup",
                               qv::QVLoader<QuestionPopup, engine::NodeLoader>::loader());
    library.registerNodeLoader("SettingPopup",
                               qv::QVLoader<SettingPopup, engine::NodeLoader>::loader());
}

} // namespace pellora
