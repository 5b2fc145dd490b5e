// The window's record of its running launch.
#include "app/desktop/WindowRecorder.h"

#include "engine/files/FileUtils.h"
#include "platform/sdl/SdlApplication.h"

#include <cstdlib>
#include <ctime>

namespace {

// The folder as a toast shows it: the home folder as "~", so the line stays short.
std::string shownFolder(const std::string& folder) {
    const char* home = std::getenv("HOME");
    const std::string prefix = home && *home ? std::string(home) + "/" : "";
    if (!prefix.empty() && folder.compare(0, prefix.size(), prefix) == 0) {
        return "~/" + folder.substr(prefix.size());
    }
    return folder;
}

} // namespace

WindowRecorder::WindowRecorder(platform_sdl::SdlApplication& application, uint32_t seed)
    : _application(application),
      _recorder(application.stepLoop(), application.view()->getFrameSize(), seed) {
    _application.setLifecycleObserver(
        [this](bool inBackground) { _recorder.background(inBackground); });
    _application.setReplayKeyHandler([this] {
        const std::string folder = engine::FileUtils::getInstance().getWritablePath();
        // The folder only: a name with its time does not fit a line of the toast, and the log
        // has it.
        _recorder.saveReplay(folder, std::time(nullptr), "in\n" + shownFolder(folder));
    });
}

WindowRecorder::~WindowRecorder() {
    _application.setLifecycleObserver(nullptr);
    _application.setReplayKeyHandler(nullptr);
}
