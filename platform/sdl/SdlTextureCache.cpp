// Picture files turned into renderer textures.
#include "platform/sdl/SdlTextureCache.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlEdgeBleed.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform_sdl {

void SdlTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SDL_Texture* SdlTextureCache::load(const std::string& fullPath) const {
    SurfacePtr loaded(IMG_Load(fullPath.c_str()));
    if (!loaded) {
        return nullptr;
    }
    SurfacePtr picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture) {
        return nullptr;
    }
    bleedIntoTransparentPixels(*picture);
    return SDL_CreateTextureFromSurface(_renderer, picture.get());
}

SdlTextureCache::~SdlTextureCache() = default;

SdlTextureCache::Picture SdlTextureCache::picture(const std::string& fullPath) {
    auto found = _textures.find(fullPath);
    if (found == _textures.end()) {
        Entry entry;
        entry.texture.reset(load(fullPath));
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
        } else {
            engine::logError("render", "cannot load the picture %s: %s", fullPath.c_str(),
                             IMG_GetError());
        }
        found = _textures.emplace(fullPath, std::move(entry)).first;
    }
    return {found->second.texture.get(), found->second.width, found->second.height};
}

} // namespace platform_sdl
