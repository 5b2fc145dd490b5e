// Picture files turned into renderer textures.
#include "platform/sdl/SdlTextureCache.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform_sdl {

void SdlTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlTextureCache::~SdlTextureCache() = default;

SDL_Texture* SdlTextureCache::texture(const std::string& fullPath) {
    auto found = _textures.find(fullPath);
    if (found != _textures.end()) {
        return found->second.get();
    }
    SDL_Texture* texture = IMG_LoadTexture(_renderer, fullPath.c_str());
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        engine::logError("render", "cannot load the picture %s: %s", fullPath.c_str(),
                         IMG_GetError());
    }
    _textures.emplace(fullPath, std::unique_ptr<SDL_Texture, TextureDeleter>(texture));
    return texture;
}

} // namespace platform_sdl
