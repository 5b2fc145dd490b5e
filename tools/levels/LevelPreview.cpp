#include "tools/levels/LevelPreview.h"

#include "Classes/level/LevelManager.h"
#include "Classes/level/Levels.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlApplication.h"
#include "tools/levels/GameArt.h"
#include "tools/levels/LevelPicture.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace leveltools {

namespace {

constexpr int kBoardRows = 12;
constexpr int kBoardColumns = 8;
constexpr int kSheetColumns = 10;
constexpr float kCaptionHeight = 28.0f; // points above each picture of a sheet
const engine::Color4B kSheetColour(246, 242, 234, 255);
const engine::Color4B kCaptionColour(60, 40, 20, 255);

bool checkLevel(int level, std::string& error) {
    const int count = pellora::Levels::getInstance()->getLevelCount();
    if (level < 1 || level > count) {
        error = "there is no level " + std::to_string(level) + " (1-" + std::to_string(count) + ")";
        return false;
    }
    return true;
}

engine::Node* pictureOf(int level) {
    return createLevelPicture(
        pellora::LevelManager::create(level, kBoardRows, kBoardColumns)->getLevel(level));
}

// Draws the scene that build makes into a frame of design × scale pixels and writes it.
bool render(float designWidth, float designHeight, int scale,
            const std::function<engine::Scene*()>& build, const std::string& pngPath,
            std::string& error) {
    if (!loadGameArt(scale, error)) {
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(pngPath, ignored); // a picture left from before must not pass
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("pellora-levels-" + std::to_string(std::hash<std::string>()(pngPath)));
    std::filesystem::create_directories(scratch, ignored);
    bool written = false;
    {
        platform_sdl::SdlApplicationOptions options;
        options.offscreen = true;
        options.silent = true;
        options.frameWidth = static_cast<int>(designWidth) * scale;
        options.frameHeight = static_cast<int>(designHeight) * scale;
        options.screenshotPath = pngPath;
        options.writableFolder = scratch.string();
        platform_sdl::SdlApplication app(options);
        if (app.isReady()) {
            app.view()->setDesignResolutionSize(designWidth, designHeight,
                                                engine::ResolutionPolicy::EXACT_FIT);
            engine::Director::getInstance().runWithScene(build());
            // The scene is shown from the first frame; one more covers a scene change that
            // waits for the next frame.
            for (int frame = 0; frame < 2 && !app.screenshotTaken(); ++frame) {
                app.runFrame(1.0 / 60.0);
            }
            written = app.screenshotTaken() && std::filesystem::exists(pngPath);
        }
        engine::Director::getInstance().reset();
    }
    engine::AutoreleasePool::current().drain();
    unloadGameArt();
    std::filesystem::remove_all(scratch, ignored);
    if (!written) {
        error = "cannot draw or write " + pngPath;
    }
    return written;
}

} // namespace

bool writeLevelPreview(int level, int scale, const std::string& pngPath, std::string& error) {
    if (!checkLevel(level, error)) {
        return false;
    }
    return render(
        kScreenWidth, kScreenHeight, scale,
        [level] {
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(pictureOf(level));
            return scene;
        },
        pngPath, error);
}

bool writeLevelSheet(int first, int last, const std::string& pngPath, std::string& error) {
    if (!checkLevel(first, error) || !checkLevel(last, error)) {
        return false;
    }
    const int count = last - first + 1;
    if (count < 1 || count > kMaxSheetLevels) {
        error = "a sheet shows 1 to " + std::to_string(kMaxSheetLevels) + " levels, A <= B";
        return false;
    }
    const int columns = std::min(count, kSheetColumns);
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;
    const float cellHeight = kScreenHeight + kCaptionHeight;
    const float width = columns * kScreenWidth;
    const float height = rows * cellHeight;
    // Cell i's lower-left corner; row 0 at the top, y counting up from the sheet's bottom.
    const auto cellLeft = [](int i) {
        return static_cast<float>(i % kSheetColumns) * kScreenWidth;
    };
    const auto cellBottom = [=](int i) {
        return height - static_cast<float>(i / kSheetColumns + 1) * cellHeight;
    };
    return render(
        width, height, 1,
        [=] {
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(engine::LayerColor::create(kSheetColour, width, height));
            // The block wall above each board reaches past the top of its screen; pictures
            // go on from the bottom row up so that each covers what the one below sticks
            // out, and the caption strips over all of them.
            for (int i = count - 1; i >= 0; --i) {
                engine::Node* picture = pictureOf(first + i);
                picture->setPosition(cellLeft(i), cellBottom(i));
                scene->addChild(picture);
            }
            for (int i = 0; i < count; ++i) {
                const float captionBottom = cellBottom(i) + kScreenHeight;
                engine::LayerColor* strip =
                    engine::LayerColor::create(kSheetColour, kScreenWidth, kCaptionHeight);
                strip->setPosition(cellLeft(i), captionBottom);
                scene->addChild(strip);
                engine::Label* caption = engine::Label::create("Level " + std::to_string(first + i),
                                                               "Comfortaa-Bold.ttf", 18);
                caption->setTextColor(kCaptionColour);
                caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                caption->setPosition(cellLeft(i) + kScreenWidth / 2,
                                     captionBottom + kCaptionHeight / 2);
                scene->addChild(caption);
            }
            return scene;
        },
        pngPath, error);
}

} // namespace leveltools
