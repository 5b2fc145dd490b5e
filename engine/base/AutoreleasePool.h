// The pool of pending releases. The director drains it at the end of every frame, so an
// object made by create() lives at least until then unless something retains it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    // The one pool of the main thread.
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every object added so far, once per add. Objects autoreleased while
    // draining go into the pool again and are released by the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

} // namespace engine
