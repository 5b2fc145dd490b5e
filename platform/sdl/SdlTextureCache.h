// Picture files turned into renderer textures, each file loaded once (SDL_image) and kept
// for the life of the renderer: atlases are loaded at start-up and used by every screen.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform_sdl {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture of the picture at the full path; null when it cannot be loaded (logged once,
    // and not tried again).
    SDL_Texture* texture(const std::string& fullPath);
    size_t size() const { return _textures.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    SDL_Renderer* _renderer;
    std::unordered_map<std::string, std::unique_ptr<SDL_Texture, TextureDeleter>> _textures;
};

} // namespace platform_sdl
