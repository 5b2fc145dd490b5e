// Level pictures drawn offscreen from the Level scene: each egg of the level where the scene
// lays it out, in its kind's picture; the picture sizes of the scales and of a sheet; and the
// ranges refused.
#include "tools/levels/LevelPreview.h"

#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/StoredData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlSurface.h"
#include "testing/GameRunner.h"
#include "tools/levels/EggTileset.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Writes level pictures as PNG files into a temporary folder, loads them back and checks their
// pixels, their sizes and the error texts. The pixel test has two routes to the same level: the
// preview file, and eggsOfLevel, which opens the Level scene on a headless runner and returns each
// egg's position and kind. It then samples the picture near each egg and compares the colour with
// the egg tileset. The fixture makes the folder before each test and removes it afterwards, so no
// test sees another's files.
class LevelPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("PELLORA_RESOURCE_ROOT", PELLORA_RESOURCE_ROOT, 1);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        // Releases autoreleased objects left by the test, so they do not last into the next one.
        engine::AutoreleasePool::current().drain();
    }

    // Converts to RGBA32 because pixel() reads four bytes per pixel in the order red, green, blue,
    // alpha. A file that cannot be loaded gives null and only a non-fatal failure, so the caller
    // has to assert on the result before using it.
    platform_sdl::SurfacePtr load(const std::string& path) {
        platform_sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
        EXPECT_TRUE(loaded) << path;
        return platform_sdl::SurfacePtr(
            loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    }

    // The process id keeps test processes running at the same time apart; with a shared name,
    // one's TearDown would delete the other's pictures.
    const fs::path folder =
        fs::temp_directory_path() / ("pellora-preview-test-" + std::to_string(getpid()));
};

SDL_Color pixel(const SDL_Surface& surface, int x, int y) {
    // Rows are pitch bytes apart, which may be more than width x 4. The coordinates are not
    // checked, so they must lie inside the surface.
    const auto* p = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct PlacedEgg {
    engine::Vec2 world; // screen points
    // Counted from 0, as the tileset lookup below relies on.
    int kind;
};

// The eggs of a level where the Level scene lays them out, opened on the game runner.
std::vector<PlacedEgg> eggsOfLevel(int level) {
    platform_headless::HeadlessOptions options;
    options.framePixels = {640.0f, 960.0f};
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    pellora::testing::GameRunner runner(options);
    engine::RefPtr<pellora::Context> context = pellora::Context::create();
    // Has to come before the scene is made: the level number reaches the scene through this stored
    // value, not through an argument.
    pellora::data::CurrentLevel.set(level);
    engine::Director::getInstance().runWithScene(pellora::MainGame::Level::scene());
    runner.step();
    std::vector<PlacedEgg> eggs;
    pellora::MainGame* game = pellora::MainGame::getInstance();
    for (int c = 0; c < pellora::MainGame::Level::kColumns; ++c) {
        for (int r = 0; r < pellora::MainGame::Level::kRows; ++r) {
            if (pellora::EggSprite* egg = game->getEggAt(c, r)) {
                // An egg's position is relative to its parent, so it is converted to screen
                // points. Only plain values are kept, which lets the list outlive the scene.
                eggs.push_back(
                    {egg->getParent()->convertToWorldSpace(egg->getPosition()), egg->getEggType()});
            }
        }
    }
    // The eggs have been read by now, so the scene can go. The director, the context and the
    // pooled objects are let go in that order while the runner still exists; it is destroyed last,
    // on return.
    engine::Director::getInstance().reset();
    context = nullptr;
    engine::AutoreleasePool::current().drain();
    return eggs;
}

// Allows a difference of up to 6 in each colour channel and ignores alpha: 200 against 206
// matches, 200 against 207 does not.
bool near(const SDL_Color& a, const SDL_Color& b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

TEST_F(LevelPreviewTest, EveryEggOfTheLevelIsDrawnInItsCellWithItsKindsPicture) {
    const std::string preview = (folder / "level.png").string();
    const std::string tiles = (folder / "tiles.png").string();
    std::string error;
    ASSERT_TRUE(leveltools::writeLevelPreview(14, 2, preview, error)) << error;
    ASSERT_TRUE(leveltools::writeEggTileset(tiles).ok());
    const platform_sdl::SurfacePtr shown = load(preview);
    const platform_sdl::SurfacePtr tilesShown = load(tiles);
    ASSERT_TRUE(shown && tilesShown);
    ASSERT_EQ(shown->w, 640);
    ASSERT_EQ(shown->h, 960);

    // Both at two pixels per point: a point 9 left of and 6 above an egg's centre shows the
    // same colour as that point of its picture in the tileset (past the white mark).
    const std::vector<PlacedEgg> eggs = eggsOfLevel(14);
    EXPECT_EQ(eggs.size(), 24u); // level 14 holds 24 eggs (pellora-levels stats)
    for (const PlacedEgg& egg : eggs) {
        const engine::Vec2 spot = egg.world + engine::Vec2(-9, 6);
        // Scene points count up from the bottom and picture rows down from the top, hence 480 - y.
        // An egg at (100, 400) gives the spot (91, 406) and so the pixel (182, 148).
        const SDL_Color drawn =
            pixel(*shown, static_cast<int>(spot.x * 2), static_cast<int>((480 - spot.y) * 2));
        // The tileset has four 60-pixel tiles to a row, and 18 and 12 are the offsets 9 and 6 at
        // two pixels per point. Kind 5 is in column 1, row 1, so its sample is at (72, 78).
        const SDL_Color art =
            pixel(*tilesShown, (egg.kind % 4) * 60 + 30 - 18, (egg.kind / 4) * 60 + 30 - 12);
        EXPECT_TRUE(near(drawn, art))
            << "egg at (" << egg.world.x << ", " << egg.world.y << ") kind " << egg.kind;
    }
}

TEST_F(LevelPreviewTest, PicturesHaveTheSizeOfTheirScaleAndSheetsOfTheirRange) {
    std::string error;
    const struct {
        int scale;
        int width, height;
    } scales[] = {{1, 320, 480}, {4, 1280, 1920}};
    for (const auto& s : scales) {
        const std::string path = (folder / ("scale" + std::to_string(s.scale) + ".png")).string();
        ASSERT_TRUE(leveltools::writeLevelPreview(600, s.scale, path, error)) << error;
        const platform_sdl::SurfacePtr shown = load(path);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->w, s.width);
        EXPECT_EQ(shown->h, s.height);
    }
    // Up to ten to a row, each picture 480 points under a 28-point caption.
    const std::string sheet = (folder / "sheet.png").string();
    // Both ends are included, so 10 to 12 is three pictures in one row: 960 wide and 480 + 28 =
    // 508 high.
    ASSERT_TRUE(leveltools::writeLevelSheet(10, 12, sheet, error)) << error;
    const platform_sdl::SurfacePtr shown = load(sheet);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->w, 3 * 320);
    EXPECT_EQ(shown->h, 508);
}

TEST_F(LevelPreviewTest, LevelsOutsideTheTableAndOversizedSheetsAreRefused) {
    const std::string path = (folder / "none.png").string();
    // The message names the end that is out of range. 9 to 8 would be no level and 1 to 101 one
    // too many, so both get the message about the sheet's size.
    const struct {
        int first, last;
        const char* error;
    } cases[] = {
        {0, 3, "there is no level 0 (1-600)"},
        {598, 601, "there is no level 601 (1-600)"},
        {9, 8, "a sheet shows 1 to 100 levels, A <= B"},
        {1, 101, "a sheet shows 1 to 100 levels, A <= B"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(leveltools::writeLevelSheet(c.first, c.last, path, error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(leveltools::writeLevelPreview(601, 1, path, error));
    EXPECT_EQ(error, "there is no level 601 (1-600)");
    // Every refused call above was given this path, so one check shows that none of them left a
    // file.
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
