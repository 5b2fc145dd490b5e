/*
 * Keeps one facade, built on first use, that holds the installed share plug-in and passes each
 * share request on to it. Building it readies the plug-in and registers the facade as its
 * listener; destroying it takes the registration back.
 */
#include "Classes/services/ListenerShare.h"

#include "Classes/shell/PluginUtils.h"

#include <utility>

namespace pellora {

namespace {

// The platform's own sheet with every share target.
constexpr int kAllTargets = 3;

std::unique_ptr<ListenerShare>& instance() {
    static std::unique_ptr<ListenerShare> facade;
    return facade;
}

} // namespace

ListenerShare* ListenerShare::getInstance() {
    auto& slot = instance();
    if (!slot) {
        // The constructor is private, so std::make_unique could not call it; a member function's
        // plain new can.
        slot.reset(new ListenerShare(PluginUtils::installed().share));
    }
    return slot.get();
}

void ListenerShare::destroyInstance() {
    instance().reset();
}

ListenerShare::ListenerShare(std::shared_ptr<plugins::Share> plugin) : _plugin(std::move(plugin)) {
    if (_plugin) {
        _plugin->init();
        _plugin->setListener(this);
    }
}

ListenerShare::~ListenerShare() {
    if (_plugin) {
        _plugin->setListener(nullptr);
    }
}

void ListenerShare::share(const std::string& text, const std::string& title,
                          const std::string& image, const std::string& link) {
    if (_plugin) {
        _plugin->share({text, title, image, link, kAllTargets, true});
    }
}

} // namespace pellora
