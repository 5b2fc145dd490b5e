// Base for objects that save themselves as a key-value (property-list) file in the app's
// writable folder.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

class Persistable : public engine::Ref {
public:
    ~Persistable() override = default;

    // Writes toValueMap() to the writable folder under name; false when the file cannot be
    // written (the previous file then stays as it was).
    virtual bool save(const std::string& name);
    // Reads the file (an empty map when it is missing or unreadable) and returns what
    // fromValueMap makes of it.
    virtual bool load(const std::string& name);

    virtual engine::ValueMap toValueMap() = 0;
    virtual bool fromValueMap(const engine::ValueMap& map) = 0;

protected:
    Persistable() = default;
};
