// Opening a web page (the store, the maker's page) for the player. The implementation tells
// the player how it went; the address is never logged.
#pragma once

#include <string>

namespace plugins {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

} // namespace plugins
