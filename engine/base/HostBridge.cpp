// The registry of host static methods and the calls through it.
#include "engine/base/HostBridge.h"

#include "engine/base/Log.h"

#include <map>
#include <tuple>

namespace engine {

namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;

// Held inside a function so the map exists by the first registration, even one made during static
// initialization. All three key parts must match, so overloads that differ only in signature are
// separate entries.
std::map<MethodKey, HostBridge::StaticMethod>& registry() {
    static std::map<MethodKey, HostBridge::StaticMethod> methods;
    return methods;
}

// The return type letter of a signature such as "(I)Z": the character after ')'.
char returnType(const std::string& signature) {
    // For "()Z" the parenthesis is at 1 and the size is 3, so the result is 'Z'. A signature with
    // no ')' or nothing after it, such as "()", gives '\0', which matches no type letter.
    const auto close = signature.find(')');
    return close == std::string::npos || close + 1 >= signature.size() ? '\0'
                                                                       : signature[close + 1];
}

// An entry holding an empty function counts as not found, since calling it would throw
// std::bad_function_call. The returned pointer leads into the map and is good only until that
// entry is erased.
const HostBridge::StaticMethod* lookUp(const std::string& classPath, const std::string& name,
                                       const std::string& signature) {
    const auto found = registry().find(MethodKey(classPath, name, signature));
    if (found == registry().end() || !found->second) {
        logError("host", "static method %s.%s%s not found", classPath.c_str(), name.c_str(),
                 signature.c_str());
        return nullptr;
    }
    return &found->second;
}

} // namespace

void HostBridge::registerStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, StaticMethod method) {
    registry()[MethodKey(classPath, name, signature)] = std::move(method);
}

void HostBridge::unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature) {
    registry().erase(MethodKey(classPath, name, signature));
}

void HostBridge::clear() {
    registry().clear();
}

// Asks without logging, so callers can probe for an optional method; an empty function gives false
// here too, in agreement with lookUp.
bool HostBridge::hasStaticMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature) {
    const auto found = registry().find(MethodKey(classPath, name, signature));
    return found != registry().end() && found->second;
}

bool HostBridge::callStaticMethod(const std::string& classPath, const std::string& name,
                                  const std::string& signature, Value& result,
                                  const ValueVector& arguments) {
    const StaticMethod* method = lookUp(classPath, name, signature);
    if (!method)
        return false;
    // Copied so that a method may re-register itself while it runs.
    const StaticMethod call = *method;
    // The copy also keeps the callable alive if the method unregisters itself or clears the
    // registry during the call.
    result = call(arguments);
    return true;
}

bool HostBridge::callStaticBooleanMethod(const std::string& classPath, const std::string& name,
                                         const std::string& signature, bool& result,
                                         const ValueVector& arguments) {
    // Checked before the call, so a method with another return type is never run and has no side
    // effects.
    if (returnType(signature) != 'Z') {
        logError("host", "%s.%s%s does not return a boolean", classPath.c_str(), name.c_str(),
                 signature.c_str());
        return false;
    }
    // A local value takes the answer, so the caller's bool is written only after a successful
    // call.
    Value value;
    if (!callStaticMethod(classPath, name, signature, value, arguments))
        return false;
    result = value.asBool();
    return true;
}

// The return letter is not checked here: a method registered as "()I" would run and its value be
// dropped.
bool HostBridge::callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, const ValueVector& arguments) {
    Value ignored;
    return callStaticMethod(classPath, name, signature, ignored, arguments);
}

} // namespace engine
