// How a screen takes its layout members: a table of the member names it binds and the field each
// node goes into, as the kind the field holds. bindAs stores a node (as none when it is of
// another kind) and remembers that the layout offered the member; reportMissing names, once
// loading has finished, each expected member the layout never offered. A member whose node the
// reader skipped (a picture missing from the atlases, a broken node) is never offered; the screen
// works on without it.
#pragma once

#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <set>
#include <string>
#include <type_traits>

namespace engine {
class Node;
}

namespace pellora {

// One entry of a screen's member table: a name and the field its node goes into. A plain node
// field takes any node; a field of another kind takes the node when it is of that kind.
class LayoutMember {
public:
    template <typename T>
    LayoutMember(const char* name, T*& field) : name(name), _field(&field), _store(&storeAs<T>) {}
    template <typename T>
    LayoutMember(const char* name, engine::RefPtr<T>& field)
        : name(name), _field(&field), _store(&storeHeld<T>) {}

    const char* name;
    // Stores the node; false when it is not of the field's kind (the field is then none).
    bool store(engine::Node* node) const { return _store(_field, node); }

private:
    template <typename T>
    static bool storeAs(void* field, engine::Node* node) {
        T*& slot = *static_cast<T**>(field);
        if constexpr (std::is_same_v<T, engine::Node>) {
            slot = node;
            return true;
        } else {
            slot = dynamic_cast<T*>(node);
            return slot != nullptr;
        }
    }
    template <typename T>
    static bool storeHeld(void* field, engine::Node* node) {
        T* held = dynamic_cast<T*>(node);
        *static_cast<engine::RefPtr<T>*>(field) = held;
        return held != nullptr;
    }

    void* _field;
    bool (*_store)(void* field, engine::Node* node);
};

class LayoutMembers {
public:
    enum class Binding {
        // The name is not in the table: the layout reader goes on with its default handling.
        NotAMember,
        Bound,
        // The node is not of the member's kind: it is stored as none, and the screen writes the
        // error line of its binding operation.
        WrongKind,
    };

    // Binds the member when the table names it, and remembers it as offered.
    Binding bindAs(const std::string& member, engine::Node* node,
                   std::initializer_list<LayoutMember> table);
    // One error line per expected member never offered, naming the layout file and what the
    // screen does without it.
    void reportMissing(const std::string& layoutFile, std::initializer_list<const char*> expected,
                       const char* without = "the screen goes without it") const {
        reportMissing(layoutFile, expected.begin(), expected.end(), without);
    }
    template <size_t N>
    void reportMissing(const std::string& layoutFile, const char* const (&expected)[N],
                       const char* without) const {
        reportMissing(layoutFile, expected, expected + N, without);
    }

private:
    void reportMissing(const std::string& layoutFile, const char* const* first,
                       const char* const* last, const char* without) const;

    std::set<std::string> _offered;
};

} // namespace pellora
