/*
 * Records the address of each Ref alive in one process-wide set behind a mutex. Ref's constructor
 * and destructor call born and died, which add and erase the address; count and forEach read the
 * set, and describe groups what forEach finds by class. With NDEBUG defined born and died do
 * nothing, so the set stays empty and the readers report nothing.
 */
#include "engine/base/LiveObjects.h"

#include "engine/base/Ref.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Register {
    std::mutex lock;
    std::unordered_set<const Ref*> alive;
};

// Never destroyed: objects that die during the process's static destruction still find it.
Register& theRegister() {
    static Register* kept = new Register();
    return *kept;
}

// Ref has virtual functions, so typeid gives the class of the whole object and not Ref.
std::string className(const Ref& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, which std::free must give back.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

} // namespace

#ifdef NDEBUG
bool LiveObjects::isKept() {
    return false;
}
void LiveObjects::born(const Ref*) {}
void LiveObjects::died(const Ref*) {}
#else
bool LiveObjects::isKept() {
    return true;
}

void LiveObjects::born(const Ref* object) {
    Register& live = theRegister();
    std::lock_guard<std::mutex> guard(live.lock);
    live.alive.insert(object);
}

void LiveObjects::died(const Ref* object) {
    Register& live = theRegister();
    std::lock_guard<std::mutex> guard(live.lock);
    live.alive.erase(object);
}
#endif

size_t LiveObjects::count() {
    Register& live = theRegister();
    std::lock_guard<std::mutex> guard(live.lock);
    return live.alive.size();
}

void LiveObjects::forEach(const std::function<void(const Ref&)>& visit) {
    // The addresses are copied under the lock and visited without it, so visit may call count()
    // without locking the mutex twice. The copy holds no references.
    std::vector<const Ref*> alive;
    {
        Register& live = theRegister();
        std::lock_guard<std::mutex> guard(live.lock);
        alive.assign(live.alive.begin(), live.alive.end());
    }
    for (const Ref* object : alive) {
        visit(*object);
    }
}

std::string LiveObjects::describe(size_t maxClasses) {
    std::map<std::string, size_t> byClass;
    forEach([&byClass](const Ref& object) { ++byClass[className(object)]; });
    std::vector<std::pair<std::string, size_t>> sorted(byClass.begin(), byClass.end());
    // The map yields names in alphabetical order and the stable sort keeps that order among equal
    // counts, so the text is the same from run to run.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text;
    for (size_t i = 0; i < sorted.size() && i < maxClasses; ++i) {
        text += (i ? ", " : "") + sorted[i].first + " x" + std::to_string(sorted[i].second);
    }
    if (sorted.size() > maxClasses) {
        text += ", ...";
    }
    return text;
}

} // namespace engine
