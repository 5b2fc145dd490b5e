// The resource root under test, the atlases each edition loads and the list of frame names
// the game uses (assets-src/art/frames.txt), shared by the asset checks.
#pragma once

#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace assets_test {

inline const std::string kRoot = PELLORA_RESOURCE_ROOT;
inline const std::string kFrameList =
    std::string(PELLORA_SOURCE_DIR) + "/assets-src/art/frames.txt";

struct Scale {
    const char* folder;
    int factor; // pixels per design point
};
inline constexpr std::array<Scale, 3> kScales = {
    {{"resources-small", 1}, {"resources-medium", 2}, {"resources-large", 4}}};

struct Edition {
    const char* theme;   // atlas of the egg pictures
    const char* artwork; // atlas of the full-screen pictures
};
inline constexpr std::array<Edition, 2> kEditions = {
    {{"bubble", "game-bubble"}, {"egg", "game-egg"}}};
inline constexpr std::array<const char*, 3> kSharedAtlases = {"control", "sprite", "content"};
inline constexpr std::array<const char*, 7> kAllAtlases = {
    "control", "sprite", "content", "bubble", "egg", "game-bubble", "game-egg"};

// Section name ("theme", "edition", "shared") -> frame names, from the frame list.
inline std::map<std::string, std::vector<std::string>> frameList() {
    std::map<std::string, std::vector<std::string>> sections;
    std::ifstream in(kFrameList);
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else {
            sections[section].push_back(line);
        }
    }
    return sections;
}

} // namespace assets_test
