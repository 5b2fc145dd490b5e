/*
 * Turns a share request into clipboard text and tells the listener how it went. share() tries the
 * switch, then the text, then the clipboard; each failure reports false and returns, so a call
 * posts exactly one result.
 */
#include "plugins/local/LocalShare.h"

#include "engine/base/Log.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/Platform.h"
#include "plugins/local/Toast.h"

namespace plugins {

namespace {

constexpr const char* kTag = "share";

} // namespace

std::string LocalShare::clipboardText(const ShareRequest& request) {
    std::string text;
    for (const std::string* part : {&request.title, &request.text, &request.link}) {
        if (!part->empty()) {
            // The separator depends on what is already there, so a skipped part leaves no stray
            // space: title "A", an empty text and link "C" give "A C".
            text += (text.empty() ? "" : " ") + *part;
        }
    }
    return text;
}

void LocalShare::share(const ShareRequest& request) {
    const SimulationSwitch state = _config.simulation("share");
    if (state != SimulationSwitch::On) {
        engine::logInfo(kTag, "sharing is switched %s; nothing shared",
                        state == SimulationSwitch::Off ? "off" : "to fail");
        // Off leaves only the log line, while Fail also tells the player; both report false.
        if (state == SimulationSwitch::Fail) {
            Toast::show("Sharing failed");
        }
        report(false);
        return;
    }
    const std::string text = clipboardText(request);
    if (text.empty()) {
        engine::logWarning(kTag, "a share with no title, text or link; nothing copied");
        Toast::show("Nothing to share");
        report(false);
        return;
    }
    if (!engine::Platform::host().setClipboardText(text)) {
        engine::logError(kTag, "the clipboard refused the shared text");
        Toast::show("Could not copy to the clipboard");
        report(false);
        return;
    }
    Toast::show("Copied to the clipboard: " + text);
    report(true);
}

void LocalShare::report(bool shared) {
    _notifications.post([this, shared] {
        if (_listener) {
            _listener->onShareResult(shared);
        }
    });
}

} // namespace plugins
