// Intrusive reference counting for every engine object. A new object starts with one
// reference owned by its creator; autorelease() hands that reference to the current
// autorelease pool, which the director drains at the end of every frame. Debug and sanitized
// builds keep every object alive in engine::LiveObjects.
#pragma once

#include <cstdint>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Schedules one release() for the end of the frame and returns this object.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return _referenceCount; }

protected:
    Ref();

private:
    uint32_t _referenceCount = 1;
};

} // namespace engine
