// Lines of label text rasterised by SDL_ttf into textures.
#include "platform/sdl/SdlLabelTextures.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlFontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform_sdl {

namespace {
// Frames a line may go undrawn before its texture is released: two seconds at 60 frames per
// second, so a popup that blinks or a screen that comes back keeps its text.
constexpr uint64_t kUnusedFramesKept = 120;
} // namespace

void SdlLabelTextures::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlLabelTextures::SdlLabelTextures(SDL_Renderer* renderer, SdlFontCache& fonts)
    : _renderer(renderer), _fonts(fonts) {}

SdlLabelTextures::~SdlLabelTextures() = default;

SdlLabelTextures::Line SdlLabelTextures::line(const std::string& text, const std::string& fontFile,
                                              int pixelSize) {
    if (text.empty()) {
        return {};
    }
    Key key(text, fontFile, pixelSize);
    auto found = _lines.find(key);
    if (found == _lines.end()) {
        Entry entry;
        if (TTF_Font* font = _fonts.font(fontFile, pixelSize)) {
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface));
                entry.width = surface->w;
                entry.height = surface->h;
                SDL_FreeSurface(surface);
            }
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            } else {
                engine::logError("render", "cannot draw the text \"%s\": %s", text.c_str(),
                                 SDL_GetError());
            }
        }
        // A failed line is kept too (without a texture), so it is not retried every frame.
        found = _lines.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastUsedFrame = _frame;
    return {found->second.texture.get(), found->second.width, found->second.height};
}

void SdlLabelTextures::endFrame() {
    for (auto it = _lines.begin(); it != _lines.end();) {
        if (_frame - it->second.lastUsedFrame > kUnusedFramesKept) {
            it = _lines.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

} // namespace platform_sdl
