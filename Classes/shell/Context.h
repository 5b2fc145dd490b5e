// The one game context, created at launch and kept until the process ends: it sets up the
// resource search paths and the atlases, owns the stored-progress bookkeeping and starts audio.
#pragma once

#include "Classes/shell/TovPersistence.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace pellora {

class Context : public engine::Ref {
public:
    // A new context after init, autoreleased (the delegate's setContext keeps it); null when
    // init fails.
    static Context* create();

    ~Context() override = default;
    // The start-up work, in this order: the texture key from the configuration, search paths
    // for the screen at hand, the sprite-frame atlases, the stored-progress object, the audio
    // service and the layout loaders. Returns true.
    virtual bool init();
    virtual TovPersistence* getPersistence() const { return _persistence.get(); }

    // Appends the asset folders, then the size folders for the view's frame height, and sets
    // the matching content scale.
    void initSearchPaths();
    // Loads the shared atlases and the edition's theme atlases into the sprite-frame cache.
    void initSpriteFrameCaches();
    // Registers the loaders of the game's layout classes with the shared loader library.
    void registerLayoutLoaders();

protected:
    Context() = default;

private:
    engine::RefPtr<TovPersistence> _persistence;
};

} // namespace pellora
