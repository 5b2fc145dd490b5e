/*
 * Fills the shared loader library with one entry per game class, pairing the name found in layout
 * files with a QVLoader for that class. The second template argument picks the engine loader
 * underneath: layer for the full screens, sprite for the egg, plain node for the dinosaur and
 * popups. Registration has to run before a layout using these names is opened.
 */
#include "Classes/shell/LayoutLoaders.h"

#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/screens/MainMenu.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/screens/SplashLayer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"
#include "qv/QVLoader.h"

namespace pellora {

void registerLayoutLoaders() {
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::getInstance();
    library.registerNodeLoader("Dinosaur", qv::QVLoader<Dinosaur, engine::NodeLoader>::loader());
    library.registerNodeLoader("EggSprite",
                               qv::QVLoader<EggSprite, engine::SpriteLoader>::loader());
    library.registerNodeLoader("EndPopup", qv::QVLoader<EndPopup, engine::NodeLoader>::loader());
    library.registerNodeLoader("QuestionPopup",
                               qv::QVLoader<QuestionPopup, engine::NodeLoader>::loader());
    library.registerNodeLoader("SettingPopup",
                               qv::QVLoader<SettingPopup, engine::NodeLoader>::loader());
    // The text must match the layout files exactly and need not equal the C++ name:
    // "MainGame-Level" builds MainGame::Level, and "SplashScreen" below builds SplashLayer.
    library.registerNodeLoader("MainGame-Level",
                               qv::QVLoader<MainGame::Level, engine::LayerLoader>::loader());
    library.registerNodeLoader("MainGame-Endless",
                               qv::QVLoader<MainGame::Endless, engine::LayerLoader>::loader());
    library.registerNodeLoader("MainMenu", qv::QVLoader<MainMenu, engine::LayerLoader>::loader());
    library.registerNodeLoader("SplashScreen",
                               qv::QVLoader<SplashLayer, engine::LayerLoader>::loader());
}

} // namespace pellora
