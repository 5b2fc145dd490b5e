// Binding a screen's layout members from its table, and reporting the ones the layout never
// offered.
#include "Classes/screens/LayoutMembers.h"

#include "engine/base/Log.h"

namespace pellora {

LayoutMembers::Binding LayoutMembers::bindAs(const std::string& member, engine::Node* node,
                                             std::initializer_list<LayoutMember> table) {
    for (const LayoutMember& entry : table) {
        if (member == entry.name) {
            // The name is recorded before the store is tried, so a node of the wrong kind still
            // counts as offered: the caller gets WrongKind, and reportMissing adds no second line
            // for it.
            _offered.insert(member);
            return entry.store(node) ? Binding::Bound : Binding::WrongKind;
        }
    }
    // A name outside the table leaves no trace in _offered, so each name passed to reportMissing
    // must also stand in the table, or it is reported on every load.
    return Binding::NotAMember;
}

void LayoutMembers::reportMissing(const std::string& layoutFile, const char* const* first,
                                  const char* const* last, const char* without) const {
    for (const char* const* member = first; member != last; ++member) {
        if (!_offered.count(*member)) {
            engine::logError("layout", "%s: member \"%s\" is missing; %s", layoutFile.c_str(),
                             *member, without);
        }
    }
}

} // namespace pellora
