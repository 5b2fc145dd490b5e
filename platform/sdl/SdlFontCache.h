// The SDL_ttf faces of the labels, opened once per file and pixel size and shared by the
// text measurement and the label renderer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform_sdl {

class SdlFontCache {
public:
    // Turns a label's font name into a full path ("" when it does not exist); the application
    // sets FileUtils' search here. Without one, names are used as paths.
    using Resolver = std::function<std::string(const std::string& name)>;

    SdlFontCache();
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    void setResolver(Resolver resolver) { _resolver = std::move(resolver); }
    // The face used for an empty font name and for names that cannot be opened (system font
    // names such as "Arial" in layouts, missing files).
    void setDefaultFont(const std::string& name) { _defaultFont = name; }

    // The face of the font at pixelSize pixels, falling back to the default face; null when
    // neither opens (logged once per name).
    TTF_Font* font(const std::string& name, int pixelSize);

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const;
    };
    TTF_Font* open(const std::string& name, int pixelSize);

    bool _ready = false;
    Resolver _resolver;
    std::string _defaultFont;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontDeleter>> _fonts;
    std::set<std::string> _reported; // names already logged as unusable
};

} // namespace platform_sdl
