// Static methods of the host application (on a phone, its activity class), looked up by
// class path, method name and type signature as the host declares them, e.g.
// ("pellora/app/PelloraActivity", "isFbBannerAvalible", "()Z"). A backend or a test
// registers the methods its host offers; calling an unregistered one is reported to the
// caller and logged once per call, and does nothing.
#pragma once

#include "engine/base/Value.h"

#include <functional>
#include <string>

namespace engine {

class HostBridge {
public:
    // A host method: takes the call's arguments, returns its result (Value() for "V").
    using StaticMethod = std::function<Value(const ValueVector& arguments)>;

    // Registers (or replaces) the method under the three-part key.
    static void registerStaticMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, StaticMethod method);
    static void unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                       const std::string& signature);
    // Drops every registration (backend shutdown, tests).
    static void clear();
    static bool hasStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature);

    // Calls a method returning a truth value (signature ending in ")Z"). Returns false
    // when the method is not found; result then stays untouched.
    static bool callStaticBooleanMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature, bool& result,
                                        const ValueVector& arguments = {});
    // Calls a method returning nothing (signature ending in ")V"). False when not found.
    static bool callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature,
                                     const ValueVector& arguments = {});
    // Calls a method of any return type; false when not found.
    static bool callStaticMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature, Value& result,
                                 const ValueVector& arguments = {});
};

} // namespace engine
