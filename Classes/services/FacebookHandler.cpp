/*
 * Forwards login, logout and friend requests to the installed social plug-in, and does nothing
 * without one. The object behind the facade is an Impl, which shares ownership of the plug-in and
 * registers as its listener. The public methods reach the plug-in through socialOf.
 */
#include "Classes/services/FacebookHandler.h"

#include "Classes/shell/PluginUtils.h"
#include "plugins/interfaces/Social.h"

#include <memory>
#include <utility>

namespace pellora {

class FacebookHandler::Impl : public FacebookHandler, public plugins::SocialListener {
public:
    explicit Impl(std::shared_ptr<plugins::Social> social) : social(std::move(social)) {
        if (this->social) {
            this->social->init();
            this->social->setListener(this);
        }
    }
    ~Impl() override {
        if (social) {
            // Other owners may keep the plug-in alive, so it must let go of this listener first.
            social->setListener(nullptr);
        }
    }

    void onLoginChanged(bool) override {}
    void onFriendsFetched(bool, int) override {}

    const std::shared_ptr<plugins::Social> social; // null: no social plug-in installed
};

namespace {

std::unique_ptr<FacebookHandler::Impl>& instance() {
    static std::unique_ptr<FacebookHandler::Impl> facade;
    return facade;
}

// The static_cast is valid only because getInstance makes nothing but Impl objects; a facade of
// another type here would be undefined behaviour.
plugins::Social* socialOf(FacebookHandler* facade) {
    return static_cast<FacebookHandler::Impl*>(facade)->social.get();
}

} // namespace

FacebookHandler* FacebookHandler::getInstance() {
    auto& slot = instance();
    if (!slot) {
        slot = std::make_unique<Impl>(PluginUtils::installed().social);
    }
    return slot.get();
}

void FacebookHandler::destroyInstance() {
    instance().reset();
}

bool FacebookHandler::isLogin() {
    plugins::Social* social = socialOf(this);
    // Without a plug-in the player counts as not logged in.
    return social && social->isLoggedIn();
}

void FacebookHandler::login() {
    if (plugins::Social* social = socialOf(this)) {
        social->login();
    }
}

void FacebookHandler::logout() {
    if (plugins::Social* social = socialOf(this)) {
        social->logout();
    }
}

void FacebookHandler::fetchFriends() {
    if (plugins::Social* social = socialOf(this)) {
        social->fetchFriends();
    }
}

void FacebookHandler::sendInvite(const std::string&) {}

void FacebookHandler::fetchInvitableFriends() {}

} // namespace pellora
