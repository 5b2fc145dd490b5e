// The desktop game's record of its running launch (app/replay/RunRecorder.h) wired to the
// window: its trips to the background and back are recorded, and F12 saves a replay into the
// data folder, the toast showing that folder.
#pragma once

#include "app/replay/RunRecorder.h"

#include <cstdint>
#include <string>

namespace platform_sdl {
class SdlApplication;
}

class WindowRecorder {
public:
    // Records the application's input from now on (before its run); one at a time.
    WindowRecorder(platform_sdl::SdlApplication& application, uint32_t seed);
    ~WindowRecorder();
    WindowRecorder(const WindowRecorder&) = delete;
    WindowRecorder& operator=(const WindowRecorder&) = delete;

    // The record of the run up to now (RunRecorder::save).
    bool save(const std::string& path, std::string& error) const {
        return _recorder.save(path, error);
    }

private:
    platform_sdl::SdlApplication& _application;
    RunRecorder _recorder;
};
