// The share facade: one request to the installed share plug-in with the four texts as given,
// the system's sheet of all targets (platform 3) and the dialog on. The share result is
// ignored.
#pragma once

#include "plugins/interfaces/Share.h"

#include <memory>
#include <string>

namespace pellora {

class ListenerShare : public plugins::ShareListener {
public:
    static ListenerShare* getInstance();
    static void destroyInstance();
    ~ListenerShare() override;

    void share(const std::string& text, const std::string& title, const std::string& image,
               const std::string& link);

    void onShareResult(bool) override {}

private:
    explicit ListenerShare(std::shared_ptr<plugins::Share> plugin);

    std::shared_ptr<plugins::Share> _plugin; // null: no share plug-in installed
};

} // namespace pellora
