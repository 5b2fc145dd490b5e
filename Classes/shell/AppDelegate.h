// The application delegate: the one object the engine runs the game through. It holds the one
// game context, which every screen and the board model reach through sharedInstance.
#pragma once

#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"

namespace pellora {

class AppDelegate {
public:
    // The one delegate, set as the first step of launch; null before.
    static AppDelegate* sharedInstance;

    AppDelegate() = default;
    virtual ~AppDelegate() = default;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The game context, or null while none is set.
    virtual Context* getContext() const { return _context.get(); }
    // Holds context (one reference) in place of the previous one; the one already held is kept
    // as it is.
    virtual void setContext(Context* context) { _context = context; }

private:
    engine::RefPtr<Context> _context;
};

} // namespace pellora
