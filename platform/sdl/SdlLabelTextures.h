// Lines of label text rasterised by SDL_ttf into textures, kept while they are drawn. Text is
// rasterised in white; the renderer tints it with the label's colour and opacity through the
// vertex colours, so a colour change or a fade needs no new texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform_sdl {

class SdlFontCache;

class SdlLabelTextures {
public:
    struct Line {
        SDL_Texture* texture = nullptr; // null for an empty line or an unusable font
        int width = 0;                  // pixels
        int height = 0;                 // pixels
    };

    SdlLabelTextures(SDL_Renderer* renderer, SdlFontCache& fonts);
    ~SdlLabelTextures();
    SdlLabelTextures(const SdlLabelTextures&) = delete;
    SdlLabelTextures& operator=(const SdlLabelTextures&) = delete;

    // The texture of one line of text in the font at pixelSize pixels.
    Line line(const std::string& text, const std::string& fontFile, int pixelSize);
    // Ends a frame: textures not used for a while are released (a score that counts up would
    // otherwise keep one texture per value it has shown).
    void endFrame();
    size_t size() const { return _lines.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
        uint64_t lastUsedFrame = 0;
    };
    using Key = std::tuple<std::string, std::string, int>; // text, font, pixel size

    SDL_Renderer* _renderer;
    SdlFontCache& _fonts;
    std::map<Key, Entry> _lines;
    uint64_t _frame = 0;
};

} // namespace platform_sdl
