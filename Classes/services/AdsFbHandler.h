// Banners and interstitials that the host application serves through its five static
// methods (plugins/interfaces/HostAds.h). A method the host lacks makes its kind unavailable
// and its action do nothing, with one log line per method.
#pragma once

#include "Classes/services/AdsBase.h"

#include <set>
#include <string>

namespace pellora {

class AdsFbHandler : public AdsBase {
public:
    static AdsFbHandler* getInstance();
    static void destroyInstance();

    bool isAvaliable(const Type& type) override;
    void show(const Type& type) override;
    void hide(const Type& type) override;

private:
    AdsFbHandler() = default;
    // Whether the host offers the method; a missing one is logged the first time.
    bool hostHas(const char* method, const char* signature);

    std::set<std::string> _reportedMissing;
};

} // namespace pellora
