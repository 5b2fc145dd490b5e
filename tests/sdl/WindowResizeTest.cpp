// A window resized while the game runs lays the running screen out again as a start at that size
// does: the design width follows the window (270 to 360 points; a wider window shows 360 points
// centred with the art beside them), and the menu, a Level game with shots in it, Endless and the
// pause popup then have the node tree, the pixels and the working buttons of a fresh start at that
// size, while the game keeps its board, and a shot still sticks where the guide ends; toasts and
// the service dialogs over them are laid out as ones made at the new size.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/screens/MainMenu.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/local/BannerStrip.h"
#include "plugins/local/OverlayModal.h"
#include "plugins/local/Toast.h"
#include "tests/sdl/OffscreenGame.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using pellora::AppDelegate;

struct Frame {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
constexpr Frame kStart{405, 720};
// Landscape, narrower than the narrowest design at the window's height, the widest design
// upright, and back.
const Frame kResizes[] = {{800, 600}, {300, 900}, {540, 720}, {405, 720}};

enum class Screen { Menu, Level, Endless, PausePopup };

std::string screenName(Screen screen) {
    switch (screen) {
    case Screen::Menu:
        return "menu";
    case Screen::Level:
        return "level";
    case Screen::Endless:
        return "endless";
    case Screen::PausePopup:
        return "pause";
    }
    return "";
}

// A laid-out node as the player sees it: where its anchor is drawn, its size and scale.
struct Placed {
    Vec2 world;
    engine::Size size;
    Vec2 scale;
    bool visible;
};
using Tree = std::map<std::string, Placed>;

// What the game, not the layout, decides: the eggs on the board and in the thrower's hands, the
// guide, and the thrower's own timelines.
const std::set<std::string> kPlayedSubtrees = {"boardItems", "arrowDots", "itemContainer",
                                               "dinosaur", "dinosaur1"};

void collect(const Node& node, const std::string& path, Tree& tree) {
    std::map<std::string, int> seen;
    for (const Node* child : node.getChildren()) {
        const std::string name =
            child->getName().empty() ? std::string(child->getClassName()) : child->getName();
        const std::string key = path + "/" + name + "#" + std::to_string(seen[name]++);
        tree[key] = Placed{node.convertToWorldSpace(child->getPosition()), child->getContentSize(),
                           Vec2(child->getScaleX(), child->getScaleY()), child->isVisible()};
        if (!kPlayedSubtrees.count(name)) {
            collect(*child, key, tree);
        }
    }
}

void expectSameTree(const Tree& resized, const Tree& fresh) {
    for (const auto& [path, expected] : fresh) {
        SCOPED_TRACE(path);
        auto it = resized.find(path);
        ASSERT_NE(it, resized.end()) << "missing after the resize";
        const Placed& got = it->second;
        EXPECT_NEAR(got.world.x, expected.world.x, 0.01f);
        EXPECT_NEAR(got.world.y, expected.world.y, 0.01f);
        EXPECT_NEAR(got.size.width, expected.size.width, 0.01f);
        EXPECT_NEAR(got.size.height, expected.size.height, 0.01f);
        EXPECT_NEAR(got.scale.x, expected.scale.x, 1e-4f);
        EXPECT_NEAR(got.scale.y, expected.scale.y, 1e-4f);
        EXPECT_EQ(got.visible, expected.visible);
    }
    EXPECT_EQ(resized.size(), fresh.size());
}

// What a fresh start shows at a size, for the resized game to be held against.
struct Start {
    engine::Size design;
    Tree tree;
    std::vector<SDL_Point> points;
    std::vector<engine::Color4B> colours;
    // The eggs of the cell store by (column, row), in world points.
    std::map<std::pair<int, int>, Vec2> cells;
    float boardLeft = 0.0f;
};

class WindowResizeTest : public ::testing::Test {
protected:
    void open(const Frame& frame) {
        game.reset();
        // A folder of its own: the window would take the place and size the last one kept.
        folders.push_back(std::make_unique<sdl_test::ScratchFolder>());
        game = std::make_unique<sdl_test::OffscreenGame>(
            *folders.back(), sdl_test::OffscreenFrame{frame.width, frame.height, "", 0.0, true},
            1.0f);
        ASSERT_TRUE(game->isReady());
        ASSERT_TRUE(game->createContext());
        view()->setDesignWidthRange(AppDelegate::kNarrowestDesignWidth,
                                    AppDelegate::kWidestDesignWidth);
        pellora::data::CurrentLevel.set(3);
    }
    void show(Screen screen) {
        engine::Director& director = engine::Director::getInstance();
        if (screen == Screen::Menu) {
            director.runWithScene(pellora::MainMenu::scene(false));
            game->frames(2);
            return;
        }
        director.runWithScene(screen == Screen::Endless ? pellora::MainGame::Endless::scene()
                                                        : pellora::MainGame::Level::scene());
        game->frames(40); // the first egg lands in the launcher
        if (screen == Screen::PausePopup) {
            ASSERT_NE(mainGame(), nullptr);
            mainGame()->onPauseClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            game->frames(60); // slid in
            ASSERT_NE(pausePopup(), nullptr);
        }
    }
    void resize(const Frame& frame) {
        SDL_SetWindowSize(game->app().display().window(), frame.width, frame.height);
        game->frames(2);
        ASSERT_EQ(view()->getFrameSize(), engine::Size(frame.width, frame.height));
    }

    engine::View* view() { return game->app().view(); }
    static engine::Scene* scene() { return engine::Director::getInstance().getRunningScene(); }
    static pellora::MainMenu* menu() {
        return scene() ? dynamic_cast<pellora::MainMenu*>(scene()->getChildren().front()) : nullptr;
    }
    static pellora::MainGame* mainGame() {
        return scene() ? dynamic_cast<pellora::MainGame*>(scene()->getChildren().front()) : nullptr;
    }
    static pellora::SettingPopup* pausePopup() { return findPopup(scene()); }
    static pellora::SettingPopup* findPopup(Node* node) {
        if (!node) {
            return nullptr;
        }
        if (auto* popup = dynamic_cast<pellora::SettingPopup*>(node)) {
            return popup;
        }
        for (Node* child : node->getChildren()) {
            if (pellora::SettingPopup* popup = findPopup(child)) {
                return popup;
            }
        }
        return nullptr;
    }

    // The pixel of a design point in the frame now, origin at the top-left.
    SDL_Point pixelOf(const Vec2& point) {
        const engine::Rect& shown = view()->getViewportInPixels();
        return {
            static_cast<int>(shown.origin.x + point.x * view()->getScaleX()),
            static_cast<int>(shown.origin.y + shown.size.height - point.y * view()->getScaleY())};
    }
    static Vec2 worldOf(const Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    void click(const Vec2& point) { press(point, nullptr); }
    // Button down at the point, then (after `held`, if any, has looked at the aim) up.
    void press(const Vec2& point, const std::function<void()>& held) {
        const SDL_Point at = pixelOf(point);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
            game->app().handleEvent(event);
            game->frames(1);
            if (type == SDL_MOUSEBUTTONDOWN && held) {
                held();
            }
        }
    }

    // Points of the screen that the layout, not the game, draws: the buttons, the art at the top
    // and beside the design, the walls.
    std::vector<SDL_Point> checkedPoints(Screen screen) {
        const engine::Size design = view()->getDesignResolutionSize();
        const engine::Size frame = view()->getFrameSize();
        std::vector<SDL_Point> points = {
            pixelOf(Vec2(design.width / 2, design.height - 4)),
            {1, static_cast<int>(frame.height / 2)},
            {static_cast<int>(frame.width) - 2, static_cast<int>(frame.height / 2)}};
        if (screen == Screen::Menu) {
            points.push_back(pixelOf(worldOf(menu()->getLevelButton())));
            points.push_back(pixelOf(worldOf(menu()->getEndlessButton())));
        } else if (screen == Screen::PausePopup) {
            pellora::SettingPopup* popup = pausePopup();
            points.push_back(pixelOf(worldOf(popup->getMusicOnButton())));
            points.push_back(pixelOf(worldOf(popup->getShareButton())));
        } else {
            const engine::Rect& board = mainGame()->getBoardRect();
            points.push_back(pixelOf(Vec2(board.getMinX() - 6, 200)));
            points.push_back(pixelOf(Vec2(board.getMaxX() + 6, 200)));
            points.push_back(pixelOf(Vec2(design.width - 20, 300))); // beside the board
        }
        return points;
    }

    Start record(Screen screen) {
        Start start;
        start.design = view()->getDesignResolutionSize();
        collect(*scene(), "", start.tree);
        collect(*engine::Director::getInstance().getOverlay(), "overlay", start.tree);
        start.points = checkedPoints(screen);
        platform_sdl::SurfacePtr frame = game->shown();
        for (const SDL_Point& p : start.points) {
            start.colours.push_back(platform_sdl::surfacePixel(*frame, p.x, p.y));
        }
        if (pellora::MainGame* played = mainGame()) {
            start.boardLeft = played->getBoardRect().getMinX();
            for (int column = 0; column < 8; ++column) {
                for (int row = 0; row < 18; ++row) {
                    if (pellora::EggSprite* egg = played->getEggAt(column, row)) {
                        start.cells[{column, row}] = worldOf(egg);
                    }
                }
            }
        }
        return start;
    }

    // Aims well above the thrower and shoots; the egg sticks where the guide's last dot was.
    void shootAndExpectItWhereTheGuideEnds() {
        pellora::MainGame* played = mainGame();
        ASSERT_TRUE(game->framesUntil([played] {
            return !played->getShooting() && played->getCurrentEgg() &&
                   played->getCurrentEgg()->getParent() == played->getItemContainer() &&
                   played->getCurrentEgg()->getNumberOfRunningActions() == 0;
        }));
        game->frames(30); // past the interval between touches
        const Vec2 launcher = worldOf(played->getCurrentEgg());
        Vec2 guideEnd;
        press(launcher + Vec2(-40, 220), [&] {
            const auto& dots = played->getArrowDots()->getChildren();
            ASSERT_FALSE(dots.empty()) << "the guide shows while aiming";
            guideEnd = worldOf(dots.back());
        });
        engine::RefPtr<pellora::EggSprite> shot(played->getMovingEgg());
        ASSERT_TRUE(shot) << "the press shot an egg";
        ASSERT_TRUE(game->framesUntil([played] { return played->getMovingEgg() == nullptr; }));
        // The cell's centre lies within an egg's width of the point where it touched.
        EXPECT_LT((worldOf(shot.get()) - guideEnd).length(), 30.0f);
    }

    std::vector<std::unique_ptr<sdl_test::ScratchFolder>> folders;
    std::unique_ptr<sdl_test::OffscreenGame> game;
    ~WindowResizeTest() override { game.reset(); }
};

class ScreensAfterResize : public WindowResizeTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreensAfterResize, AreLaidOutAsAFreshStartAtThatSizeAndStillPlay) {
    const Screen screen = GetParam();
    std::map<std::string, Start> fresh;
    for (const Frame& frame : kResizes) {
        open(frame);
        show(screen);
        fresh[frame.name()] = record(screen);
    }

    open(kStart);
    show(screen);
    if (screen == Screen::Level) {
        shootAndExpectItWhereTheGuideEnds();
        shootAndExpectItWhereTheGuideEnds();
    }
    const Start started = record(screen);
    for (const Frame& frame : kResizes) {
        SCOPED_TRACE(frame.name());
        resize(frame);
        const Start& expected = fresh[frame.name()];
        EXPECT_EQ(view()->getDesignResolutionSize(), expected.design);
        const Start now = record(screen);
        expectSameTree(now.tree, expected.tree);
        platform_sdl::SurfacePtr shown =
            game->picture("resize-" + screenName(screen) + "-" + frame.name() + ".png");
        ASSERT_TRUE(shown);
        for (size_t i = 0; i < expected.points.size(); ++i) {
            const SDL_Point p = expected.points[i];
            EXPECT_TRUE(sdl_test::near(platform_sdl::surfacePixel(*shown, p.x, p.y),
                                       expected.colours[i], 8))
                << "at pixel " << p.x << ", " << p.y;
        }
        if (screen == Screen::Level || screen == Screen::Endless) {
            // The board kept its eggs, each in its cell of the board centred at the new width:
            // across by the board's move, in Endless at the height the field has sunk to.
            const float across = mainGame()->getBoardRect().getMinX() - started.boardLeft;
            for (const auto& [cell, at] : started.cells) {
                pellora::EggSprite* egg = mainGame()->getEggAt(cell.first, cell.second);
                if (!egg || screen == Screen::Endless) {
                    continue;
                }
                EXPECT_NEAR(worldOf(egg).x, at.x + across, 0.01f);
                EXPECT_NEAR(worldOf(egg).y, at.y, 0.01f);
            }
            for (const auto& [cell, at] : expected.cells) {
                pellora::EggSprite* egg = mainGame()->getEggAt(cell.first, cell.second);
                if (egg) {
                    EXPECT_NEAR(worldOf(egg).x, at.x, 0.01f) << "the fresh start's column";
                }
            }
        }
        if (screen == Screen::Level) {
            shootAndExpectItWhereTheGuideEnds();
        }
    }

    switch (screen) {
    case Screen::Menu:
        click(worldOf(menu()->getLevelButton()));
        EXPECT_TRUE(game->framesUntil([] { return menu() == nullptr; }))
            << "the Level button starts the game";
        break;
    case Screen::Level:
    case Screen::Endless: {
        Node* buttons = mainGame()->getChildByName("buttons");
        Node* pause = buttons ? buttons->getChildByName("btnPause") : nullptr;
        ASSERT_NE(pause, nullptr);
        click(worldOf(pause));
        EXPECT_TRUE(game->framesUntil([] { return pausePopup() != nullptr; }))
            << "the pause button opens the popup";
        break;
    }
    case Screen::PausePopup: {
        pellora::SettingPopup* popup = pausePopup();
        const bool hoverOn = pellora::data::AimOnHover.get();
        engine::ControlButton* hover =
            hoverOn ? popup->getHoverOnButton() : popup->getHoverOffButton();
        click(worldOf(hover));
        EXPECT_NE(pellora::data::AimOnHover.get(), hoverOn) << "the hover switch turns";
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensAfterResize,
                         ::testing::Values(Screen::Menu, Screen::Level, Screen::Endless,
                                           Screen::PausePopup),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return screenName(info.param);
                         });

TEST_F(WindowResizeTest, TheBannerToastsAndServiceDialogsAreLaidOutAsOnesMadeAtTheNewSize) {
    open(kStart);
    show(Screen::Menu);
    engine::Node* overlay = engine::Director::getInstance().getOverlay();
    const auto dialog = [] {
        return plugins::OverlayModal::create(plugins::OverlayModal::Kind::Dialog, "Sign in",
                                             "Sign in to keep your scores", {{"Sign in", [] {}}},
                                             [] {});
    };
    const auto banner = [overlay] {
        engine::RefPtr<plugins::BannerStrip> strip = plugins::BannerStrip::create("Banner ad");
        overlay->addChild(strip.get());
        return strip;
    };
    const auto overlayTree = [overlay] {
        Tree tree;
        collect(*overlay, "overlay", tree);
        return tree;
    };
    engine::RefPtr<plugins::OverlayModal> shown = dialog();
    shown->open();
    plugins::Toast::show("Copied to the clipboard: a link long enough to take two lines");
    engine::RefPtr<plugins::BannerStrip> strip = banner();
    game->frames(1);
    for (const Frame& frame : kResizes) {
        SCOPED_TRACE(frame.name());
        resize(frame);
        const Tree resized = overlayTree();
        shown->close();
        strip->removeFromParentAndCleanup(true);
        engine::RefPtr<plugins::OverlayModal> fresh = dialog();
        fresh->open();
        plugins::Toast::show("Copied to the clipboard: a link long enough to take two lines");
        strip = banner();
        game->frames(1);
        expectSameTree(resized, overlayTree());
        shown = fresh;
    }
    shown->close();
    strip->removeFromParentAndCleanup(true);
}

TEST_F(WindowResizeTest, APopupShadesTheArtBesideACentredGameToo) {
    open(kStart);
    show(Screen::Level);
    const auto sideBrightness = [this](const std::string& name) {
        platform_sdl::SurfacePtr frame = game->picture(name);
        EXPECT_TRUE(frame);
        const engine::Color4B side = platform_sdl::surfacePixel(*frame, 40, 300);
        return (side.r + side.g + side.b) / 3;
    };
    resize({800, 600});
    const int bare = sideBrightness("level-800x600.png");
    mainGame()->onPauseClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    game->frames(60);
    EXPECT_LT(sideBrightness("paused-800x600.png"), bare / 2) << "opened at that size";
    resize(kStart);
    resize({800, 600});
    EXPECT_LT(sideBrightness("paused-again-800x600.png"), bare / 2) << "after a resize";
}

TEST_F(WindowResizeTest, StartedLandscapeTheGameIs360PointsAcrossCentredWithTheArtBeside) {
    open({800, 600});
    show(Screen::Menu);
    EXPECT_EQ(view()->getDesignResolutionSize(), engine::Size(360, 480));
    EXPECT_FLOAT_EQ(view()->getScaleX(), 1.25f);
    platform_sdl::SurfacePtr frame = game->picture("start-800x600.png");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(sdl_test::near(platform_sdl::surfacePixel(*frame, 1, 300), {0, 0, 0, 255}, 8))
        << "art beside the game";
    EXPECT_NEAR(pixelOf(worldOf(menu()->getLevelButton())).x, 400, 2);
}

} // namespace
