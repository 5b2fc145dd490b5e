/*
 * Builds one picture holding an egg of each kind, laid out as a grid for level maps. The game's
 * atlases are loaded at the tileset scale, each kind's frame is looked up by name, and placeFrame
 * copies it into its tile with the trimmed margins restored. The finished grid is then written as
 * a PNG. Frames are valid only between loadGameArt and unloadGameArt, so each path after a
 * successful load ends by unloading. Failures travel in the result's error text, which also
 * decides whether a file is written.
 */
#include "tools/levels/EggTileset.h"

#include "Classes/board/TovUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlPngFile.h"
#include "platform/sdl/SdlSurface.h"
#include "tools/levels/GameArt.h"
#include "tools/levels/LevelDesignRules.h"

#include <SDL_image.h>
#include <cmath>

namespace leveltools {

namespace {

// Copies a frame's picture onto its untrimmed canvas placed at (x, y) of the target, alpha
// and all (no blending: the tileset keeps the art's own transparency).
bool placeFrame(const engine::SpriteFrame& frame, SDL_Surface* atlas, SDL_Surface* target, int x,
                int y) {
    const engine::Rect& rect = frame.getRectInPixels();
    const engine::Size& canvas = frame.getOriginalSizeInPixels();
    // For a 60-pixel canvas and a 50 × 40 picture with offset (2, 3), the left margin is 10 / 2 +
    // 2 = 7 and the top margin 20 / 2 - 3 = 7. The y offset is subtracted because surface rows
    // count downwards.
    const engine::Vec2& offset = frame.getOffsetInPixels();
    SDL_Rect from{static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                  static_cast<int>(rect.size.width), static_cast<int>(rect.size.height)};
    // The offset is the trimmed picture's centre relative to the canvas centre, y up.
    SDL_Rect to{
        x + static_cast<int>(std::lround((canvas.width - rect.size.width) / 2 + offset.x)),
        y + static_cast<int>(std::lround((canvas.height - rect.size.height) / 2 - offset.y)),
        from.w, from.h};
    return SDL_BlitSurface(atlas, &from, target, &to) == 0;
}

} // namespace

EggTileset writeEggTileset(const std::string& pngPath) {
    EggTileset tileset;
    if (!loadGameArt(kTilesetScale, tileset.error)) {
        return tileset;
    }
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    const engine::SpriteFrame* first =
        frames.getSpriteFrameByName(pellora::TovUtils::getEggsResourceFileName(0));
    // Kind 0 sets the tile size for the whole grid, so the other kinds need the same untrimmed
    // canvas to fit their tiles.
    tileset.tileWidth = static_cast<int>(first->getOriginalSizeInPixels().width);
    tileset.tileHeight = static_cast<int>(first->getOriginalSizeInPixels().height);
    // Eight kinds in four columns give two rows. The division drops a remainder, so the number of
    // kinds must stay a multiple of the columns. With 60-pixel tiles the picture is 240 × 120.
    const int rows = static_cast<int>(kEggKinds) / kTilesetColumns;
    tileset.imageWidth = tileset.tileWidth * kTilesetColumns;
    tileset.imageHeight = tileset.tileHeight * rows;
    platform_sdl::SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(
        0, tileset.imageWidth, tileset.imageHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image) {
        tileset.error = std::string("cannot make the tileset picture: ") + SDL_GetError();
        unloadGameArt();
        return tileset;
    }
    // Margins trimmed from the art are not covered by the copies, so they keep this transparent
    // fill.
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 0, 0, 0, 0));
    platform_sdl::SurfacePtr atlas;
    std::string atlasFile;
    for (int kind = 0; kind < static_cast<int>(kEggKinds); ++kind) {
        const engine::SpriteFrame* frame =
            frames.getSpriteFrameByName(pellora::TovUtils::getEggsResourceFileName(kind));
        // Consecutive kinds from the same atlas share one loaded picture; the file is read again
        // only when the name changes.
        if (frame->getTextureFile() != atlasFile) {
            atlasFile = frame->getTextureFile();
            atlas.reset(IMG_Load(atlasFile.c_str()));
        }
        // The copy is a straight rectangle and cannot turn a frame, so one stored rotated is
        // refused just like an atlas that did not load.
        if (!atlas || frame->isRotated()) {
            tileset.error = "cannot read the egg picture from " + frame->getTextureFile();
            break;
        }
        SDL_SetSurfaceBlendMode(atlas.get(), SDL_BLENDMODE_NONE);
        // Kind 5 lands in column 5 % 4 = 1 and row 5 / 4 = 1.
        if (!placeFrame(*frame, atlas.get(), image.get(),
                        (kind % kTilesetColumns) * tileset.tileWidth,
                        (kind / kTilesetColumns) * tileset.tileHeight)) {
            tileset.error = std::string("cannot copy an egg picture: ") + SDL_GetError();
            break;
        }
    }
    // A break above leaves an error set, so a half-filled grid is never written.
    if (tileset.ok()) {
        platform_sdl::writePngFile(image.get(), pngPath, tileset.error);
    }
    unloadGameArt();
    return tileset;
}

} // namespace leveltools
