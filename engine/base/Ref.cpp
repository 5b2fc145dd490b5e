/*
 * Counts the references to an object inside the object itself, deletes it when the last one is
 * released, and reports its construction and destruction to LiveObjects.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/LiveObjects.h"

#include <cassert>

namespace engine {

Ref::Ref() {
    LiveObjects::born(this);
}

Ref::~Ref() {
    LiveObjects::died(this);
}

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a released object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of an object without references");
    if (--_referenceCount == 0) {
        // The object is gone after this, so nothing may touch its members.
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace engine
