// Picture files turned into renderer textures, each file loaded once (SDL_image) and kept
// for the life of the renderer: atlases are loaded at start-up and used by every screen.
// Start-up loads them together: the files are decoded on worker threads at once and the
// textures made on the calling thread, the one that owns the renderer.
#pragma once

#include "platform/sdl/SdlSurface.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
    // Loads every picture of the list not loaded yet (decoding in parallel) and returns when
    // all are textures or have failed (each failure logged once, as in picture()).
    void preload(const std::vector<std::string>& fullPaths);
    size_t size() const { return _textures.size(); }

private:
    // The file decoded into a surface ready for upload; null with the reason in error. Safe
    // on any thread.
    static SurfacePtr decode(const std::string& fullPath, std::string& error);
    // Makes the texture of the decoded surface and stores the entry.
    Picture store(const std::string& fullPath, SurfacePtr decoded, const std::string& error);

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
