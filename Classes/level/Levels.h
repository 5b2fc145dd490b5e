// The built-in level content: the table of the level maps (TMX text) by level number,
// and the one endless map. Compiled into the program; filled once, then only read.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace pellora {

class Levels {
public:
    // The one table; created and filled on first use, safe when first calls race.
    static Levels* getInstance();

    // A copy of the map text of level n, or "" when the table holds no level n.
    std::string getLevel(int n) const;
    int getLevelCount() const;
    // A copy of the endless map text; it is not part of the table.
    std::string getEndless() const;

    Levels(const Levels&) = delete;
    Levels& operator=(const Levels&) = delete;

private:
    Levels() = default;
    void initialize();

    std::map<int32_t, std::string> _table;
    std::once_flag _filled;
};

} // namespace pellora
