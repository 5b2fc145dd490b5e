// The SDL_ttf faces of the labels.
#include "platform/sdl/SdlFontCache.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace platform_sdl {

namespace {
// Opens font faces on demand and keeps each under its name and pixel size, so repeated requests
// share one face. A request is clamped to a usable size, tried under its own name and then under
// the default font, with both attempts going through the same cache. The cache owns the faces:
// callers get plain pointers that must not be closed or used after it is destroyed.
const char* const kTag = "fonts";
constexpr int kLargestPixelSize = 1024; // guards against absurd sizes from a broken layout
} // namespace

void SdlFontCache::FontDeleter::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

SdlFontCache::SdlFontCache() {
    _ready = TTF_Init() == 0;
    if (!_ready) {
        engine::logError(kTag, "SDL_ttf does not start, labels stay empty: %s", TTF_GetError());
    }
}

SdlFontCache::~SdlFontCache() {
    // Faces must be closed while SDL_ttf is still running; left to the member's own destruction,
    // they would be closed after TTF_Quit.
    _fonts.clear();
    if (_ready) {
        TTF_Quit();
    }
}

TTF_Font* SdlFontCache::open(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) {
        return found->second.get();
    }
    const std::string path = _resolver ? _resolver(name) : name;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    // The insertion succeeds only the first time, so a font missing at several sizes is still
    // logged once.
    if (!font && _reported.insert(name).second) {
        const bool fallsBack = !_defaultFont.empty() && name != _defaultFont;
        engine::logWarning(kTag, "cannot open the font \"%s\"%s%s; %s%s", name.c_str(),
                           path.empty() ? " (not found)" : ": ", path.empty() ? "" : TTF_GetError(),
                           fallsBack ? "its texts use the default font " : "its texts stay empty",
                           fallsBack ? _defaultFont.c_str() : "");
    }
    // A failure is cached as well, so a missing font costs one lookup, not one per frame.
    _fonts.emplace(key, std::unique_ptr<TTF_Font, FontDeleter>(font));
    return font;
}

TTF_Font* SdlFontCache::font(const std::string& name, int pixelSize) {
    if (!_ready) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    TTF_Font* face = name.empty() ? nullptr : open(name, pixelSize);
    // When the name already was the default, this second attempt just finds the cached failure and
    // stays null.
    if (!face && !_defaultFont.empty()) {
        face = open(_defaultFont, pixelSize);
    }
    return face;
}

} // namespace platform_sdl
