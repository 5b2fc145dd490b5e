/*
 * Draws built-in levels by running the game's own Level scene in an offscreen application and
 * saving its screenshot. Both public functions check the level numbers and the output path before
 * anything is drawn, then go through renderOffscreen, which resets the game's shared objects
 * around each run so that runs in one process do not affect each other. A single preview is one
 * such run. A sheet is one run per level into a scratch folder, then a last run whose scene only
 * lays those pictures out with captions. The first failure stops the work and its reason travels
 * back in error.
 */
#include "tools/levels/LevelPreview.h"

#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/level/Levels.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/StoredData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlApplication.h"
#include "testing/GameProcessState.h"
#include "tools/levels/GameArt.h"
#include "tools/levels/ScratchFolder.h"

#include <functional>

namespace leveltools {

namespace {

constexpr int kSheetColumns = 10;
constexpr float kCaptionHeight = 28.0f; // points above each picture of a sheet
// The step is fixed, so the state of the game in a picture depends on the number of frames run and
// not on the speed of the machine.
constexpr double kFrameSeconds = 1.0 / 60.0;
const engine::Color4B kSheetColour(246, 242, 234, 255);
const engine::Color4B kCaptionColour(60, 40, 20, 255);

// Levels count from 1 and both ends are included: 0 and count + 1 are refused.
bool checkLevel(int level, std::string& error) {
    const int count = pellora::Levels::getInstance()->getLevelCount();
    if (level < 1 || level > count) {
        error = "there is no level " + std::to_string(level) + " (1-" + std::to_string(count) + ")";
        return false;
    }
    return true;
}

// Runs an offscreen application of the given frame until its screenshot at `seconds` of game
// time is written; setUp prepares the game and returns the scene to show (null: nothing).
// Every process-wide object of the game is fresh before and put back after.
bool renderOffscreen(int frameWidth, int frameHeight, double seconds,
                     const std::function<engine::Scene*()>& setUp, const std::string& pngPath,
                     std::string& error) {
    // Serves as the application's writable folder, so what the game stores during the run lands
    // here. Declared before the application, it is destroyed after it.
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        error = "cannot make a temporary folder for the game's settings";
        return false;
    }
    // Without these resets a run would start from what the previous one left behind, such as the
    // level drawn just before on the same sheet.
    engine::Director::getInstance().reset();
    pellora::testing::resetGameProcessState();
    engine::FileUtils::getInstance().reset();
    // Set inside the inner block but read after it: the block ends the application's life before
    // the caches below are emptied.
    bool written = false;
    {
        platform_sdl::SdlApplicationOptions options;
        options.offscreen = true;
        options.silent = true;
        options.frameWidth = frameWidth;
        options.frameHeight = frameHeight;
        options.screenshotPath = pngPath;
        options.screenshotTime = seconds;
        options.resourceRoot = gameResourceRoot();
        options.writableFolder = scratch.path().string();
        platform_sdl::SdlApplication app(options);
        // setUp runs only while a ready application exists, because the scenes it builds use the
        // director's view and the loaded art.
        engine::Scene* scene = app.isReady() ? setUp() : nullptr;
        if (scene != nullptr) {
            engine::Director::getInstance().runWithScene(scene);
            // One second gives 60 + 3 = 63 frames, and 0 seconds still gives 3. The spare frames
            // leave room for the screenshot to fall due, and the limit ends the loop if it never
            // does.
            const int frames = static_cast<int>(seconds / kFrameSeconds) + 3;
            for (int frame = 0; frame < frames && !app.screenshotTaken(); ++frame) {
                app.runFrame(kFrameSeconds);
            }
            // A screenshot can be taken and still fail to reach the disk, so both answers are
            // needed.
            written = app.screenshotTaken() && !app.screenshotFailed();
        }
        // The scene and the autoreleased objects are let go while the application still stands;
        // its destructor runs at the end of this block.
        engine::Director::getInstance().reset();
        pellora::testing::resetGameProcessState();
        engine::AutoreleasePool::current().drain();
    }
    // Frames are found by name, so any left here could answer for the next run's art, and the
    // item_1.png check in renderLevel would pass without art being loaded.
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::FileUtils::getInstance().reset();
    engine::AutoreleasePool::current().drain();
    // A reason given by setUp is more exact and is kept. This works only if error is empty on
    // entry.
    if (!written && error.empty()) {
        error = "cannot draw or write " + pngPath;
    }
    return written;
}

// The Level scene started on the level, as the game opens it: the launch's context (search
// paths and art for the frame, audio, layout loaders), the level stored as the current one.
bool renderLevel(int level, int scale, const std::string& pngPath, std::string& error) {
    // Held outside the lambda because the context must live on through the frames that run after
    // setUp has returned.
    engine::RefPtr<pellora::Context> context;
    const bool written = renderOffscreen(
        static_cast<int>(kScreenWidth) * scale, static_cast<int>(kScreenHeight) * scale,
        kPreviewSeconds,
        [&]() -> engine::Scene* {
            // Seeded before the context and the scene are made, so random numbers drawn while they
            // are being built repeat as well.
            engine::Random::seed(kPreviewSeed);
            context = pellora::Context::create();
            // One known frame stands for the whole art: if it is absent after the context has been
            // created, the art was not found.
            if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName("item_1.png") ==
                nullptr) {
                error = "the game's art is not below " + gameResourceRoot() +
                        " (build the target pellora_assets)";
                return nullptr;
            }
            // Must come before the scene is made: scene() takes no argument, so this stored value
            // is what selects the level.
            pellora::data::CurrentLevel.set(level);
            engine::Scene* scene = pellora::MainGame::Level::scene();
            if (scene == nullptr) {
                error = "the Level scene cannot be made (see the log)";
            }
            return scene;
        },
        pngPath, error);
    context = nullptr;
    return written;
}

} // namespace

// The checks run from left to right and stop at the first failure, so the game is not started for
// a bad level or path. Scale 2 gives a frame of 640 × 960 pixels.
bool writeLevelPreview(int level, int scale, const std::string& pngPath, std::string& error) {
    return checkLevel(level, error) && engine::AtomicFileWriter::checkOutputPath(pngPath, error) &&
           renderLevel(level, scale, pngPath, error);
}

bool writeLevelSheet(int first, int last, const std::string& pngPath, std::string& error) {
    if (!checkLevel(first, error) || !checkLevel(last, error) ||
        !engine::AtomicFileWriter::checkOutputPath(pngPath, error)) {
        return false;
    }
    // Both ends count: levels 11 to 35 make 25 pictures. A reversed range gives less than 1 and is
    // refused below.
    const int count = last - first + 1;
    if (count < 1 || count > kMaxSheetLevels) {
        error = "a sheet shows 1 to " + std::to_string(kMaxSheetLevels) + " levels, A <= B";
        return false;
    }
    // Must last until the function returns, since the final run reads the pictures from it.
    ScratchFolder pictures;
    if (pictures.path().empty()) {
        error = "cannot make a temporary folder for the pictures";
        return false;
    }
    std::vector<std::string> files;
    for (int level = first; level <= last; ++level) {
        files.push_back((pictures.path() / ("level-" + std::to_string(level) + ".png")).string());
        if (!renderLevel(level, 1, files.back(), error)) {
            return false;
        }
    }
    // Fewer than ten levels make a narrower sheet, and the row count rounds up: 25 levels take 10
    // columns and (25 + 9) / 10 = 3 rows, so 3200 × 1524 pixels with cells 508 high.
    const int columns = std::min(count, kSheetColumns);
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;
    const float cellHeight = kScreenHeight + kCaptionHeight;
    const float width = columns * kScreenWidth;
    const float height = rows * cellHeight;
    // Nothing on the sheet moves, so the picture is asked for at time 0.
    return renderOffscreen(
        static_cast<int>(width), static_cast<int>(height), 0.0,
        [&]() -> engine::Scene* {
            // One pixel per point: each picture is drawn pixel for pixel.
            if (!loadGameArt(1, error)) {
                return nullptr;
            }
            // The design size equals the frame size, so the exact fit stretches nothing.
            engine::Director::getInstance().getView()->setDesignResolutionSize(
                width, height, engine::ResolutionPolicy::EXACT_FIT);
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(engine::LayerColor::create(kSheetColour, width, height));
            for (int i = 0; i < count; ++i) {
                // Row 0 at the top; y counts up from the sheet's bottom.
                const float left = static_cast<float>(i % kSheetColumns) * kScreenWidth;
                // On a sheet 1524 high, picture 12 falls in row 1, column 2: left is 640 and
                // bottom is 1524 - 2 * 508 = 508.
                const float bottom =
                    height - static_cast<float>(i / kSheetColumns + 1) * cellHeight;
                engine::Sprite* picture = engine::Sprite::create(files[static_cast<size_t>(i)]);
                picture->setAnchorPoint(engine::Vec2(0, 0));
                picture->setPosition(left, bottom);
                scene->addChild(picture);
                engine::Label* caption = engine::Label::create("Level " + std::to_string(first + i),
                                                               "Comfortaa-Bold.ttf", 18);
                caption->setTextColor(kCaptionColour);
                caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                // The caption is centred in the strip above its picture, 480 + 14 = 494 points
                // over the picture's bottom.
                caption->setPosition(left + kScreenWidth / 2,
                                     bottom + kScreenHeight + kCaptionHeight / 2);
                scene->addChild(caption);
            }
            return scene;
        },
        pngPath, error);
}

} // namespace leveltools
