// Opening links and the clipboard through SDL.
#include "platform/sdl/SdlHostServices.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform_sdl {

namespace {

const char* const kTag = "host";
// The desktop's opener of links; it starts the player's browser.
const char* const kOpener = "xdg-open";
// How long the opener is given to say it failed; one still running then is starting a browser
// and counts as opened.
constexpr auto kOpenerVerdict = std::chrono::milliseconds(1500);
constexpr auto kOpenerPoll = std::chrono::milliseconds(10);

} // namespace

SdlHostServices::~SdlHostServices() {
    reapOpeners();
}

void SdlHostServices::reapOpeners() {
    for (auto it = _openers.begin(); it != _openers.end();) {
        it = ::waitpid(*it, nullptr, WNOHANG) == 0 ? it + 1 : _openers.erase(it);
    }
}

bool SdlHostServices::openUrl(const std::string& url) {
    if (url.empty()) {
        engine::logError(kTag, "openUrl: no address given");
        return false;
    }
    reapOpeners();
    // The address is one argument of the opener, never a shell's text; the opener and the
    // browser it starts write into the null device, not into the game's log.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::string address = url;
    char* arguments[] = {const_cast<char*>(kOpener), address.data(), nullptr};
    pid_t opener = 0;
    const int spawned = ::posix_spawnp(&opener, kOpener, &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        engine::logError(kTag, "cannot start %s to open an address: %s", kOpener,
                         std::strerror(spawned));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kOpenerVerdict;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = ::waitpid(opener, &status, WNOHANG);
        if (ended == opener) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                return true;
            }
            engine::logError(kTag, "%s could not open the address (status %d)", kOpener,
                             WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return false;
        }
        if (ended < 0) {
            engine::logError(kTag, "lost %s while it opened an address: %s", kOpener,
                             std::strerror(errno));
            return false;
        }
        std::this_thread::sleep_for(kOpenerPoll);
    }
    _openers.push_back(opener); // reaped once it has ended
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
