// Checks the generated resource root: every frame the game asks for is in the atlases of
// both editions at every scale, and each atlas's PNG agrees with its property list.
#include "tests/assets/FrameList.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tinyxml2.h>
#include <vector>

namespace {

using namespace assets_test;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The defaults are chosen to fail the tests: rotated starts as true and the vectors start empty,
// so a value that was not read cannot pass as a good one.
struct FrameInfo {
    Rect frame;
    std::vector<int> offset;
    bool rotated = true;
    Rect sourceColorRect;
    std::vector<int> sourceSize;
};

// Filled by loadAtlas. Check error first, because after a failure the other fields still have
// their defaults.
struct Atlas {
    std::string error; // empty when the property list was read
    int format = 0;
    std::vector<int> size;
    std::string textureFileName;
    std::map<std::string, FrameInfo> frames;
};

// The integers of a text such as "{{1,2},{3,4}}" or "{-5,6}", in order.
std::vector<int> numbers(const char* text) {
    std::vector<int> out;
    // A null text, as dictText returns for a missing key, gives an empty list.
    for (const char* p = text ? text : ""; *p;) {
        if (*p == '-' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            out.push_back(static_cast<int>(std::strtol(p, &end, 10)));
            // strtol leaves end just behind the number, so the scan goes on with the next
            // separator.
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Rect rect(const char* text) {
    std::vector<int> v = numbers(text);
    if (v.size() != 4) {
        // Anything but four numbers becomes a rectangle of -1 values, which the range checks in
        // the tests then reject.
        return {-1, -1, -1, -1};
    }
    return {v[0], v[1], v[2], v[3]};
}

// The value element that follows <key>name</key> in a dict, or nullptr.
const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, const std::string& name) {
    // Keys and values are siblings in one flat run, so the search steps from key to key. A null
    // dict gives nullptr, which lets callers chain lookups without testing each step.
    for (auto* key = dict ? dict->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key")) {
        if (key->GetText() && name == key->GetText()) {
            // The value may be a string, a dict or a bare true or false element, so the next
            // sibling is taken whatever its name.
            return key->NextSiblingElement();
        }
    }
    return nullptr;
}

// Gives nullptr both for a missing key and for a value element without text.
const char* dictText(const tinyxml2::XMLElement* dict, const std::string& name) {
    const tinyxml2::XMLElement* value = dictValue(dict, name);
    return value ? value->GetText() : nullptr;
}

// Failures are returned in error instead of being asserted here, so each test can stop on them and
// print the path.
Atlas loadAtlas(const std::string& folder, const std::string& name) {
    Atlas atlas;
    const std::string path = kRoot + "/" + folder + "/" + name + ".plist";
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        atlas.error = "cannot read " + path;
        return atlas;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("plist");
    root = root ? root->FirstChildElement("dict") : nullptr;
    const tinyxml2::XMLElement* frames = dictValue(root, "frames");
    const tinyxml2::XMLElement* metadata = dictValue(root, "metadata");
    if (!frames || !metadata) {
        atlas.error = path + " has no frames or metadata dict";
        return atlas;
    }
    const char* format = dictText(metadata, "format");
    // A missing format becomes 0 and so fails the comparison with 2.
    atlas.format = format ? std::atoi(format) : 0;
    atlas.size = numbers(dictText(metadata, "size"));
    const char* texture = dictText(metadata, "textureFileName");
    atlas.textureFileName = texture ? texture : "";
    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // If no dict follows the key, entry is null and the lookups below leave values that fail
        // the tests.
        const tinyxml2::XMLElement* entry = key->NextSiblingElement("dict");
        FrameInfo info;
        info.frame = rect(dictText(entry, "frame"));
        info.offset = numbers(dictText(entry, "offset"));
        const tinyxml2::XMLElement* rotated = dictValue(entry, "rotated");
        // The boolean is the element's name, not its text. Only an explicit false counts as not
        // rotated; a missing key counts as rotated.
        info.rotated = !rotated || std::string(rotated->Name()) != "false";
        info.sourceColorRect = rect(dictText(entry, "sourceColorRect"));
        info.sourceSize = numbers(dictText(entry, "sourceSize"));
        // A name that occurs twice keeps its last entry.
        atlas.frames[key->GetText() ? key->GetText() : ""] = info;
    }
    return atlas;
}

// Width and height from a PNG's header, or {-1, -1} when the file is not a PNG.
std::array<int, 2> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The first 24 bytes are enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height with 4 each.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        return {-1, -1};
    }
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head) ||
        std::string(head + 12, head + 16) != "IHDR") {
        return {-1, -1};
    }
    // PNG stores integers with the high byte first: the bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {be32(16), be32(20)};
}

// Sets compare by content, so two atlases can be checked for the same names with one equality.
std::set<std::string> frameNames(const Atlas& atlas) {
    std::set<std::string> names;
    for (const auto& entry : atlas.frames) {
        names.insert(entry.first);
    }
    return names;
}

TEST(AssetAtlases, EveryFrameTheGameUsesIsInBothEditionsAtEveryScale) {
    const auto sections = frameList();
    // With an empty list the loops below would check nothing and the test would pass.
    ASSERT_FALSE(sections.empty()) << "no frame names in " << kFrameList;
    for (const char* section : {"theme", "edition", "shared"}) {
        EXPECT_TRUE(sections.count(section)) << "section [" << section << "] missing";
    }
    for (const Scale& scale : kScales) {
        // The shared atlases are pooled, so a shared frame may be in any one of them. Theme and
        // artwork are looked up separately, so a frame packed into the wrong one of the two is
        // reported.
        std::set<std::string> shared;
        for (const char* name : kSharedAtlases) {
            Atlas atlas = loadAtlas(scale.folder, name);
            ASSERT_EQ(atlas.error, "");
            std::set<std::string> names = frameNames(atlas);
            shared.insert(names.begin(), names.end());
        }
        for (const Edition& edition : kEditions) {
            Atlas theme = loadAtlas(scale.folder, edition.theme);
            Atlas artwork = loadAtlas(scale.folder, edition.artwork);
            ASSERT_EQ(theme.error, "");
            ASSERT_EQ(artwork.error, "");
            const std::map<std::string, std::set<std::string>> holders = {
                {"theme", frameNames(theme)}, {"edition", frameNames(artwork)}, {"shared", shared}};
            for (const auto& [section, names] : sections) {
                // Stops at a section without an atlas group, since holders.at would throw for it.
                ASSERT_TRUE(holders.count(section)) << "unknown section [" << section << "]";
                for (const std::string& name : names) {
                    EXPECT_TRUE(holders.at(section).count(name))
                        << name << " missing from the " << section << " atlases of the "
                        << edition.theme << " edition in " << scale.folder;
                }
            }
        }
    }
}

TEST(AssetAtlases, TexturesAgreeWithTheirPropertyLists) {
    for (const Scale& scale : kScales) {
        for (const char* name : kAllAtlases) {
            SCOPED_TRACE(std::string(scale.folder) + "/" + name);
            Atlas atlas = loadAtlas(scale.folder, name);
            ASSERT_EQ(atlas.error, "");
            EXPECT_EQ(atlas.format, 2);
            EXPECT_EQ(atlas.textureFileName, std::string(name) + ".png");
            // An assertion rather than an expectation, because the size is indexed right below and
            // for each frame.
            ASSERT_EQ(atlas.size.size(), 2u);
            const auto png = pngSize(kRoot + "/" + scale.folder + "/" + atlas.textureFileName);
            // An unreadable PNG gives -1 here and fails against the listed size.
            EXPECT_EQ(png[0], atlas.size[0]);
            EXPECT_EQ(png[1], atlas.size[1]);
            EXPECT_FALSE(atlas.frames.empty());
            for (const auto& [frameName, f] : atlas.frames) {
                SCOPED_TRACE(frameName);
                EXPECT_FALSE(f.rotated);
                EXPECT_GE(f.frame.x, 0);
                EXPECT_GE(f.frame.y, 0);
                EXPECT_GT(f.frame.w, 0);
                EXPECT_GT(f.frame.h, 0);
                // The right and bottom edges may touch the texture's border but not cross it.
                EXPECT_LE(f.frame.x + f.frame.w, atlas.size[0]);
                EXPECT_LE(f.frame.y + f.frame.h, atlas.size[1]);
                // The trimmed rect lies in the untrimmed canvas and is the packed rect's size.
                ASSERT_EQ(f.sourceSize.size(), 2u);
                const Rect& trim = f.sourceColorRect;
                EXPECT_EQ(trim.w, f.frame.w);
                EXPECT_EQ(trim.h, f.frame.h);
                EXPECT_GE(trim.x, 0);
                EXPECT_GE(trim.y, 0);
                EXPECT_LE(trim.x + trim.w, f.sourceSize[0]);
                EXPECT_LE(trim.y + trim.h, f.sourceSize[1]);
                // offset: the trimmed rect's centre from the canvas centre, in pixels, y up.
                ASSERT_EQ(f.offset.size(), 2u);
                // Both sides are doubled so that a centre on a half pixel needs no fractions. For
                // a canvas 60 wide with the trimmed rect at x = 4 and 50 wide, 8 + 50 - 60 = -2,
                // so the offset must be -1: centre 29 against 30.
                EXPECT_EQ(2 * f.offset[0], 2 * trim.x + trim.w - f.sourceSize[0]);
                // The sign is turned because the trim counts y downwards: height 60, y = 4 and 50
                // high give 60 - 8 - 50 = 2, an offset of 1 upwards.
                EXPECT_EQ(2 * f.offset[1], f.sourceSize[1] - 2 * trim.y - trim.h);
            }
        }
    }
}

TEST(AssetAtlases, EditionsAndScalesHoldTheSameFramesAtTheRightSizes) {
    // The small atlases are the reference for both the frame names and the sizes at every scale.
    std::map<std::string, Atlas> small;
    for (const char* name : kAllAtlases) {
        small[name] = loadAtlas("resources-small", name);
        ASSERT_EQ(small[name].error, "");
    }
    // One layout serves both editions, so their atlases must name the same frames.
    EXPECT_EQ(frameNames(small["bubble"]), frameNames(small["egg"]));
    EXPECT_EQ(frameNames(small["game-bubble"]), frameNames(small["game-egg"]));

    for (const Scale& scale : kScales) {
        for (const char* name : kAllAtlases) {
            SCOPED_TRACE(std::string(scale.folder) + "/" + name);
            Atlas atlas = loadAtlas(scale.folder, name);
            ASSERT_EQ(atlas.error, "");
            EXPECT_EQ(frameNames(atlas), frameNames(small[name]));
            for (const auto& [frameName, f] : atlas.frames) {
                // The name comparison above has already reported this frame. Going on would make
                // operator[] insert an empty entry into the reference set.
                if (!small[name].frames.count(frameName)) {
                    continue;
                }
                const std::vector<int>& design = small[name].frames[frameName].sourceSize;
                ASSERT_EQ(design.size(), 2u);
                // The untrimmed size is compared, as trimming may differ between scales: a 30 by
                // 30 picture must be 60 by 60 at factor 2.
                EXPECT_EQ(f.sourceSize,
                          (std::vector<int>{design[0] * scale.factor, design[1] * scale.factor}))
                    << frameName;
            }
        }
    }
}

TEST(AssetFiles, SoundsAndFontsArePresent) {
    const char* sounds[] = {
        "clear.mp3", "collision-group.mp3", "new-item.mp3",      "shoot.mp3", "lose.mp3",
        "shake.mp3", "hit-bound.mp3",       "collision-one.mp3", "click.mp3", "background.mp3"};
    for (const char* sound : sounds) {
        std::ifstream in(kRoot + "/sounds/" + sound, std::ios::binary);
        unsigned char head[3] = {};
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(head), 3)) << sound << " missing or empty";
        // An MP3 file may begin with an ID3 tag or directly with an audio frame, whose first 11
        // bits are all set. The bytes 0xff 0xfb pass, since 0xfb & 0xe0 is 0xe0.
        const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
        const bool frameSync = head[0] == 0xff && (head[1] & 0xe0) == 0xe0;
        EXPECT_TRUE(id3 || frameSync) << sound << " is not an MP3 stream";
    }
    for (const char* font : {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf", "Comfortaa-OFL.txt"}) {
        // For the fonts and their licence text it is only tested that the file opens, not what it
        // contains.
        EXPECT_TRUE(std::ifstream(kRoot + "/fonts/" + font).good()) << font;
    }
}

} // namespace
