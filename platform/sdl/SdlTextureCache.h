// Picture files turned into renderer textures, each file loaded once (SDL_image) and kept
// for the life of the renderer: atlases are loaded at start-up and used by every screen.
// Start-up hands over the whole list: each file is decoded on a worker thread of its own while
// the game goes on, and the textures are made on the renderer's thread, as decodes finish
// (adoptDecoded, every frame) or when a picture is drawn before its decode is done (picture
// waits for that one).
//
// A picture may be kept at a smaller scale than its file: art made for more pixels than a
// window shows it with (the medium art's 2 pixels a point in a window of 1.5) is scaled down
// once, when it is decoded, so its texture holds no more pixels than the window can show.
// PNG files are then read row by row straight into the smaller picture (decodeScaledPng), so
// five decodes at once never hold the files' full-size pixels. On a software renderer, whose
// textures are plain pictures in memory, a PNG is read straight into its texture's pixels: no
// decoded copy exists beside the texture, not even for a moment.
#pragma once

#include "platform/sdl/SdlSurface.h"

#include <SDL_atomic.h>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Thread;

namespace platform_sdl {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        // Of the file, in its pixels (what texture regions are given in); the texture itself
        // may be smaller.
        int width = 0;
        int height = 0;
    };
    // Texture pixels kept for each pixel of a file, along each side (at most 1; 1 at first).
    // Pictures loaded at another scale are dropped and decoded again at this one.
    void setScale(float scale);
    // The texture of the picture at the full path; no texture when it cannot be loaded
    // (logged once, and not tried again).
    Picture picture(const std::string& fullPath);
    // Starts decoding every picture of the list not loaded or being decoded yet, and returns
    // at once.
    void preload(const std::vector<std::string>& fullPaths);
    // Makes the textures of the decodes that have finished (each failure logged once, as in
    // picture()); never waits.
    void adoptDecoded();
    // Waits for the decodes still running and makes their textures.
    void finishDecoding();
    // Pictures loaded or failed, not counting those still being decoded.
    size_t size() const { return _textures.size(); }

private:
    // A file decoded into a surface ready for upload, at the scale asked for; no surface,
    // with the reason in error, when it cannot be read.
    struct Decoded {
        SurfacePtr surface;
        int fileWidth = 0; // pixels
        int fileHeight = 0;
        std::string error;
    };
    // Safe on any thread.
    static Decoded decode(const std::string& fullPath, float scale);
    // A texture of the PNG file's picture at the scale, locked for a decode straight into its
    // pixels, with a surface over those pixels; none when the renderer keeps its textures
    // elsewhere than in memory it can lend, or the file is not a PNG read row by row.
    struct Target {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
        SurfacePtr pixels;
        int fileWidth = 0;
        int fileHeight = 0;
    };
    Target lockedTarget(const std::string& fullPath, float scale) const;
    // Makes the texture of the decoded surface and stores the entry.
    Picture store(const std::string& fullPath, Decoded decoded);
    // Stores the texture a decode has filled (or logs why it failed and stores none).
    Picture storeFilled(const std::string& fullPath, Target target, const std::string& error);

    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    SDL_Renderer* _renderer;
    bool _lendsPixels = false; // a software renderer: textures are surfaces in memory
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, Entry> _textures;

    // A decode running on its worker thread; the worker writes surface and error, then done.
    struct Decode {
        std::string path;
        float scale = 1.0f;
        Target target; // when decoded straight into a texture
        std::string targetError;
        Decoded decoded; // otherwise
        SDL_Thread* thread = nullptr;
        SDL_atomic_t done{};
    };
    // Starts a decode of the file on a worker (when one can be had), or runs it here.
    std::unique_ptr<Decode> startDecode(const std::string& fullPath, bool onWorker);
    // Waits for the decode's worker and stores what it made.
    Picture adopt(Decode& decode);
    std::unordered_map<std::string, std::unique_ptr<Decode>> _decoding;
    float _scale = 1.0f;
};

} // namespace platform_sdl
