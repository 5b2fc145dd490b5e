// Reporting the layout members a screen expected and did not get.
#include "Classes/screens/LayoutMembers.h"

#include "engine/base/Log.h"

namespace pellora {

void LayoutMembers::reportMissing(const std::string& layoutFile,
                                  std::initializer_list<const char*> expected) const {
    for (const char* member : expected) {
        if (!_offered.count(member)) {
            engine::logError("layout", "%s: member \"%s\" is missing; the screen goes without it",
                             layoutFile.c_str(), member);
        }
    }
}

} // namespace pellora
