// The register of engine objects alive, kept in debug and sanitized builds (not in optimised
// ones, where every Ref's birth and death stays as cheap as a counter change). Tools and tests
// use it to prove that a run let go of everything it made: after the runner's resets the count
// is back to where it was before the run, and what is left is named by class.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Ref;

class LiveObjects {
public:
    // True when this build keeps the register (NDEBUG not defined).
    static bool isKept();
    // Objects alive now; 0 when the register is not kept.
    static size_t count();
    // Calls visit for every object alive (none when the register is not kept). visit must not
    // make or destroy engine objects.
    static void forEach(const std::function<void(const Ref&)>& visit);
    // The objects alive by class, most numerous first, at most maxClasses of them:
    // "engine::Sprite x12, pellora::EggSprite x3, ..."; empty when none is alive.
    static std::string describe(size_t maxClasses = 8);

private:
    friend class Ref;
    static void born(const Ref* object);
    static void died(const Ref* object);
};

} // namespace engine
