// What the log says about the saves of one file: the first save that fails is logged with its
// reason, the failures after it are not, and the first save that works again is logged once
// more. A full disk thus gives two lines however many saves it spoils, not one a save.
#pragma once

#include <string>

namespace engine {

class SaveFailureLog {
public:
    // tag: the log tag of the file's owner ("settings", "games", "analytics").
    explicit SaveFailureLog(const char* tag) : _tag(tag) {}

    // A save of path failed for reason; consequence tells what becomes of what was not saved.
    void failed(const std::string& path, const std::string& reason, const char* consequence);
    // A save of path worked.
    void succeeded(const std::string& path);

private:
    const char* _tag;
    bool _failing = false;
};

} // namespace engine
