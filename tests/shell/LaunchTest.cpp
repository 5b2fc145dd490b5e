// The launch as the desktop runs it: what it sets up and in which order, the art and design
// size each screen gets, the splash's 2.5 s, background and foreground, and bad input.
#include "Classes/screens/MainMenu.h"
#include "Classes/screens/SplashLayer.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/files/TextureKey.h"
#include "engine/scene/ControlButton.h"
#include "tests/services/ConfiguredSecrets.h"
#include "tests/services/LogCapture.h"
#include "tests/shell/LaunchedGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using pellora_test::copyResourcesWithoutAtlases;
using pellora_test::LaunchedGame;
using pellora_test::launchOptions;
namespace fs = std::filesystem;

// Going through LaunchedGame, the test sees the state after the delegate's launch and one frame,
// so what it checks has survived the splash being built and drawn once.
TEST(Launch, SetsUpTheViewAndTheContextBeforeTheSplashIsBuilt) {
    LaunchedGame game;
    ASSERT_TRUE(game.launch());
    const engine::Application::ContextAttributes attributes = game.runner.contextAttributes();
    // Six values compared as one vector, so a mismatch prints the whole set instead of the first
    // wrong channel.
    EXPECT_EQ((std::vector<int>{attributes.red, attributes.green, attributes.blue, attributes.alpha,
                                attributes.depth, attributes.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    EXPECT_EQ(pellora::AppDelegate::sharedInstance, &game.delegate);
    ASSERT_NE(game.delegate.getContext(), nullptr);

    auto* splash = LaunchedGame::screenAs<pellora::SplashLayer>();
    ASSERT_NE(splash, nullptr) << LaunchedGame::screen();
    // The splash holds the same pointer as the delegate. Were the context made after the splash,
    // the splash would have had nothing to take over.
    EXPECT_EQ(splash->getContext(), game.delegate.getContext()) << "the context came first";
    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_FALSE(game.fakes.log->lines().empty()) << "the services were set up";
}

TEST(Launch, WithoutAViewFromTheBackendTheLaunchMakesOne) {
    LaunchedGame game;
    // The launch finds the director without a view and has to take the branch that creates one, so
    // the name and the design height checked below come from the launch itself.
    engine::Director::getInstance().setView(nullptr);
    ASSERT_TRUE(game.launch());
    engine::View* view = engine::Director::getInstance().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getName(), "Pellora");
    EXPECT_EQ(view->getDesignResolutionSize().height, 480);
}

TEST(Launch, TheConfiguredSecretsReachTheirReadersAndNoLogOrReport) {
    // Made before the game, so that lines logged while the game is constructed and launched are
    // captured too.
    pellora_test::LogCapture log;
    LaunchedGame game;
    ASSERT_TRUE(game.launch());
    // Three seconds go past the splash's 2.5, so the search below also covers what the first real
    // screen logs and sends to the services.
    game.runner.advance(3.0);
    const pellora::GameConfig& config = pellora::GameConfig::shared();
    // The key is optional and is dereferenced on the next line, so a configuration without it has
    // to end the test here.
    ASSERT_TRUE(config.textureKey());
    EXPECT_EQ(engine::TextureKey::parts(), *config.textureKey());
    const auto credentials = config.credentials(pellora::CURRENT_ITEM_TYPE);
    ASSERT_TRUE(credentials);
    EXPECT_EQ(game.fakes.layer->token(), credentials->appToken);
    EXPECT_EQ(game.fakes.layer->key(), credentials->appKey);

    std::vector<std::string> secrets = {credentials->appToken, credentials->appKey};
    // The texture key is searched for in the text forms the helper returns, next to the app token
    // and key, as one part of it in a log would already give it away.
    for (const std::string& part : pellora_test::textureKeyTexts(config)) {
        secrets.push_back(part);
    }
    for (const std::string& secret : secrets) {
        // Both places are searched for the bare secret, so it is found inside a longer line as
        // well.
        EXPECT_EQ(log.count(secret), 0u) << "in the log";
        EXPECT_EQ(game.fakes.log->text().find(secret), std::string::npos) << "in a service call";
    }
}

// The design is 480 high and its width follows the frame's proportions, held between 270 and 360:
// 1280x720 would give 853 and gets 360, 300x900 would give 160 and gets 270. The art goes by
// height alone: 480 takes small, 481 and 960 medium, 1024 large.
TEST(Launch, TheFrameHeightPicksTheArtAndTheWidthTheDesign) {
    struct Case {
        float width, height;
        // Pixels of the art per design point, not of the frame: 720x1280 has about 2.7 frame
        // pixels to a point and still expects 4, because it uses the large art.
        float scale;
        const char* folder;
        float designWidth;
    };
    // The pair 321x481 and 320x480 sits on the edge between small and medium. The first also shows
    // the rounding: 321 * 480 / 481 is about 320.3, and 321 is expected.
    const Case cases[] = {
        {1080, 1920, 4, "resources-large", 270},
        {1440, 2560, 4, "resources-large", 270},
        {720, 1280, 4, "resources-large", 270},
        {768, 1024, 4, "resources-large", 360},
        {540, 960, 2, "resources-medium", 270},
        {405, 720, 2, "resources-medium", 270},
        {321, 481, 2, "resources-medium", 321},
        {320, 480, 1, "resources-small", 320},
        // Wider than 360 points: the game is 360 across, centred; narrower than 270: 270, smaller.
        {1280, 720, 2, "resources-medium", 360},
        {800, 600, 2, "resources-medium", 360},
        {300, 900, 2, "resources-medium", 270},
    };
    for (const Case& c : cases) {
        // A new game for each size, since the art and the design size are settled during the
        // launch.
        LaunchedGame game(launchOptions({c.width, c.height}));
        ASSERT_TRUE(game.launch());
        engine::Director& director = engine::Director::getInstance();
        EXPECT_FLOAT_EQ(director.getContentScaleFactor(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(director.getWinSize(), engine::Size(c.designWidth, 480))
            << c.width << "x" << c.height;
        // The file is looked up by its bare name, so the folder in the resolved path tells which
        // art the search paths put first.
        const std::string picture = engine::FileUtils::getInstance().fullPathForFilename(
            "game-" + std::string(pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE)) +
            ".png");
        EXPECT_NE(picture.find(c.folder), std::string::npos) << picture;
    }
}

TEST(Launch, TheSplashShowsForTwoAndAHalfSecondsThenTheEditionsFirstScreen) {
    LaunchedGame game;
    ASSERT_TRUE(game.launch());
    game.runner.advance(2.45 - 1.0 / 60.0); // the launch ran the first frame
    EXPECT_EQ(LaunchedGame::screen(), "SplashLayer");
    // This brings the time since launch from 2.45 to 2.55 seconds, so the change must fall within
    // 0.05 of 2.5 on either side.
    game.runner.advance(0.1);
    EXPECT_EQ(LaunchedGame::screen(),
              pellora::CURRENT_ITEM_TYPE == 0 ? "MainGame-Level" : "MainMenu");
}

TEST(Launch, TheScreenAfterTheSplashByItemType) {
    struct Case {
        int32_t itemType;
        const char* screen;
    };
    // the egg edition plays at once; the bubble edition and any other value open the menu
    const Case cases[] = {{0, "MainGame-Level"}, {1, "MainMenu"}, {2, "MainMenu"}};
    for (const Case& c : cases) {
        LaunchedGame game;
        ASSERT_TRUE(game.launch());
        // Asking the splash directly with an item type covers the three outcomes in one build,
        // whatever CURRENT_ITEM_TYPE it was compiled with.
        engine::Scene* next = pellora::SplashLayer::sceneAfterSplash(c.itemType);
        ASSERT_NE(next, nullptr) << c.itemType;
        // Calling front() on an empty child list is undefined, so an empty scene must stop the
        // test first.
        ASSERT_FALSE(next->getChildren().empty());
        EXPECT_STREQ(next->getChildren().front()->getClassName(), c.screen) << c.itemType;
    }
}

// A folder of this process below the system's temporary folder, so runs side by side never
// share one.
fs::path scratchFolder(const std::string& name) {
    return fs::temp_directory_path() /
           ("pellora-launch-" + name + "-" + std::to_string(static_cast<long>(getpid())));
}

// Every file of the writable folder with its content.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    // Keyed by full path with the bytes as value, so comparing two of these maps shows a file that
    // was added, removed or rewritten.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

TEST(Launch, InTheBackgroundNothingRunsPlaysOrIsWrittenAndTheForegroundGoesOn) {
    LaunchedGame game;
    ASSERT_TRUE(game.launch());
    game.runner.advance(1.0);
    // Frames, audio calls and files are noted just before the game leaves the foreground; the same
    // three are compared after five seconds there.
    const uint64_t frames = engine::Director::getInstance().getTotalFrames();
    const size_t audioCalls = game.runner.audio().records().size();
    const auto files = filesIn(game.runner.writableFolder());

    game.runner.enterBackground();
    game.runner.advance(5.0);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), frames);
    EXPECT_EQ(game.runner.audio().records().size(), audioCalls);
    EXPECT_EQ(filesIn(game.runner.writableFolder()), files);
    EXPECT_EQ(LaunchedGame::screen(), "SplashLayer") << "the splash's time stood still";

    game.runner.enterForeground();
    // The splash has now run about 2.02 seconds in the foreground. Had the five in the background
    // counted, it would be gone; the further 0.6 takes it to about 2.62, past its 2.5.
    game.runner.advance(1.0);
    EXPECT_GT(engine::Director::getInstance().getTotalFrames(), frames);
    EXPECT_EQ(LaunchedGame::screen(), "SplashLayer");
    game.runner.advance(0.6);
    EXPECT_NE(LaunchedGame::screen(), "SplashLayer");
}

TEST(Launch, AnEmptyResourceRootReportsFailureNamingTheLayoutAndTheRoot) {
    const fs::path empty = scratchFolder("empty");
    fs::create_directories(empty);
    pellora_test::LogCapture log;
    {
        // The inner block destroys the game before the log is read and the folder removed.
        LaunchedGame game(launchOptions({405, 720}, empty.string()));
        // LaunchedGame::launch steps one frame even when the delegate reports failure, so this
        // also shows that a frame without a running scene does no harm.
        EXPECT_FALSE(game.launch());
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), nullptr);
    }
    EXPECT_EQ(log.count("SplashScreen.layout under " + empty.string()), 1u) << log.text();
    fs::remove_all(empty);
}

TEST(Launch, WithoutTheEditionsAtlasesTheScreensGoOnWithoutTheirPictures) {
    // The build's resources without this edition's two theme atlases.
    const fs::path root = scratchFolder("no-theme");
    const std::string edition = pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE);
    // The 405x720 frame below takes the medium art, the folder from which the helper removes the
    // atlases; with another frame size the launch would still find them.
    copyResourcesWithoutAtlases(root, {edition, "game-" + edition});
    pellora_test::LogCapture log;
    {
        LaunchedGame game(launchOptions({405, 720}, root.string() + "/"));
        ASSERT_TRUE(game.launch());
        game.runner.advance(2.6);
        // With item type 0 the splash leads straight into the Level game, so there is no menu to
        // expect.
        if (pellora::CURRENT_ITEM_TYPE != 0) {
            EXPECT_EQ(LaunchedGame::screen(), "MainMenu");
        }
    }
    // One line per missing atlas, not one for each picture that wanted it.
    EXPECT_EQ(log.count("atlas game-" + edition + ".plist not found"), 1u) << log.text();
    // The splash's background stays, without its picture, so the screen still binds it.
    EXPECT_EQ(log.count("SplashScreen.layout: sprite frame \"splash_background.png\""), 1u);
    EXPECT_EQ(log.count("member \"background\" is missing"), 0u);
    fs::remove_all(root);
}

TEST(Launch, CorruptSettingsAreSetAsideAndTheGameStartsFromDefaults) {
    // The game comes first because its runner provides the writable folder into which the broken
    // file is written.
    LaunchedGame game;
    { std::ofstream(game.runner.writableFolder() + "settings.plist") << "<plist><dict><key>"; }
    engine::SettingsStore::getInstance().close(); // read again on first use, as at start-up
    pellora_test::LogCapture log;
    ASSERT_TRUE(game.launch());
    game.runner.advance(2.6);
    bool setAside = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.runner.writableFolder())) {
        // rfind from position 0 matches at the start of the name, so "settings.plist" itself does
        // not count. The result is gathered with |= because a directory is listed in no fixed
        // order.
        setAside |= entry.path().filename().string().rfind("settings.plist.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(setAside);
    EXPECT_EQ(log.count("settings.plist"), 1u) << log.text();
    // The edition without a menu gives null here and skips the check. "LEVEL 1" is the title for
    // the default level, so nothing was taken from the broken file.
    if (auto* menu = LaunchedGame::screenAs<pellora::MainMenu>()) {
        EXPECT_EQ(menu->getLevelButton()->getCurrentTitle(), "LEVEL 1");
    }
}

} // namespace
