// One line of a pellora-headless script, read into a command with checked arguments. The
// reader only reads: running the command is the player's (ScriptPlayer).
//
//   frames N | wait T | touch began|moved|ended|cancelled X Y | tap X Y | hover X Y | tapnode NAME
//   key KEY [down|up] | pad BUTTON [down|up] | pad stick X Y (KeyPress.h) | aim THETA | release |
//   shoot THETA | state | board | arrow events | sounds | services | stored KEY | dump service
//   video ready|none|fail | service interstitial ready|none service games signed-in|signed-out
//   (ServiceSwitch.h)
//
// N is a whole number from 0 to 1 000 000, T seconds from 0 to 3600, X and Y design points and
// THETA radians, all finite. Blank lines and lines starting with '#' hold no command.
#pragma once

#include "app/headless/KeyPress.h"
#include "app/headless/ServiceSwitch.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pellora::headless {

struct ScriptCommand {
    enum class Kind {
        Frames,
        Wait,
        Touch,
        Tap,
        Hover,
        TapNode,
        Key,
        Stick,
        Aim,
        Release,
        Shoot,
        State,
        Board,
        Arrow,
        Events,
        Sounds,
        Services,
        Stored,
        Dump,
        Service,
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    Kind kind = Kind::State;
    Phase phase = Phase::Began;                       // Touch
    std::int64_t frames = 0;                          // Frames
    double seconds = 0.0;                             // Wait
    float x = 0.0f, y = 0.0f;                         // Touch, Tap, Hover, Stick
    float theta = 0.0f;                               // Aim, Shoot
    KeyPress key;                                     // Key (a pad's buttons too)
    std::string name;                                 // TapNode, Stored
    ServiceSwitch service = ServiceSwitch::VideoNone; // Service
};

struct ReadResult {
    // Nothing to run: a blank line or a comment.
    bool empty = false;
    std::optional<ScriptCommand> command;
    // Why the line is no command (set when neither empty nor a command).
    std::string error;
};

ReadResult readCommand(const std::string& line);

} // namespace pellora::headless
