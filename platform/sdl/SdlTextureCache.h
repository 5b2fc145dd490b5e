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

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0; // pixels
        int height = 0;
    };
    // The texture of the picture at the full path; no texture when it cannot be loaded
    // (logged once, and not tried again).
    Picture picture(const std::string& fullPath);
    size_t size() const { return _textures.size(); }

private:
    SDL_Texture* load(const std::string& fullPath) const;

    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    SDL_Renderer* _renderer;
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, Entry> _textures;
};

} // namespace platform_sdl
