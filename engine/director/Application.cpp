// The process's one application.
#include "engine/director/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// Points at the application without owning it.
Application* s_instance = nullptr;

} // namespace

Application* Application::getInstance() {
    return s_instance;
}

Application::Application() {
    if (s_instance) {
        // The object is still constructed, only not registered.
        logError("application", "a second application was made; the first stays the one "
                                "the backend runs");
        return;
    }
    s_instance = this;
}

Application::~Application() {
    // Destroying an unregistered second application must leave the first one registered.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

} // namespace engine
