// The generic layout loader of the game's classes: registered under a layout class name, it
// creates the game class through its static create() and leaves reading the node's
// properties to the engine loader it extends (plain node, layer or sprite).
#pragma once

#include "engine/base/Autoreleased.h"
#include "engine/layout/NodeLoader.h"

#include <functional>
#include <new>

namespace qv {

template <typename GameClass, typename BaseLoader, typename... CreateArgs>
class QVLoader : public BaseLoader {
public:
    // A new loader handed to the autorelease pool, or null when it cannot be allocated.
    template <typename... Args>
    static QVLoader* loader(Args&&... args) {
        return engine::autoreleased(new (std::nothrow) QVLoader(), [&](QVLoader& made) {
            made._creator = [args...] { return GameClass::create(args...); };
        });
    }

    engine::Node* createNode(engine::Node* /*parent*/, engine::LayoutReader* /*reader*/) override {
        return _creator ? _creator() : nullptr;
    }

protected:
    QVLoader() = default;

private:
    std::function<GameClass*()> _creator;
};

} // namespace qv
