/*
 * Copies the compiled-in maps into a table on first access and answers lookups from that table.
 */
#include "Classes/level/Levels.h"

#include "levels/BuiltInLevels.h"

namespace pellora {

Levels* Levels::getInstance() {
    static Levels instance;
    // Racing first callers wait here until the table is full.
    std::call_once(instance._filled, [] { instance.initialize(); });
    return &instance;
}

void Levels::initialize() {
    // Levels count from 1, the array from 0: level 1 is kLevelMaps[0].
    for (int number = 1; number <= builtin::kLevelCount; ++number) {
        _table[number] = builtin::kLevelMaps[number - 1];
    }
}

std::string Levels::getLevel(int n) const {
    auto found = _table.find(n);
    return found == _table.end() ? std::string() : found->second;
}

int Levels::getLevelCount() const {
    return static_cast<int>(_table.size());
}

std::string Levels::getEndless() const {
    return builtin::kEndlessMap;
}

} // namespace pellora
