// Which of a screen's expected layout members the layout offered. A member whose node the
// reader skipped (a picture missing from the atlases, a broken node) is never offered; the
// screen reports those once, when loading has finished, and works on without them.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

namespace pellora {

class LayoutMembers {
public:
    // The layout offered this member (of the right kind or not).
    void offered(const std::string& member) { _offered.insert(member); }
    // One error line per expected member never offered, naming the layout file.
    void reportMissing(const std::string& layoutFile,
                       std::initializer_list<const char*> expected) const;

private:
    std::set<std::string> _offered;
};

} // namespace pellora
