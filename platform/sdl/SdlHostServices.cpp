// Opening links and the clipboard through SDL.
#include "platform/sdl/SdlHostServices.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace platform_sdl {

namespace {
// Passes link and clipboard requests to SDL and turns its non-zero results into a log line and
// false.
const char* const kTag = "host";
}

bool SdlHostServices::openUrl(const std::string& url) {
    if (url.empty()) {
        engine::logError(kTag, "openUrl: no address given");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::logError(kTag, "cannot open the address: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlHostServices::setClipboardText(const std::string& text) {
    // Passed as a C string, so text after an embedded null character is lost.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::logError(kTag, "cannot set the clipboard: %s", SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlHostServices::getClipboardText() const {
    char* text = SDL_GetClipboardText(); // never null: "" on failure, freed with SDL_free
    // Copied before the buffer is freed, so the result does not depend on SDL's memory.
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

} // namespace platform_sdl
