/*
 * Turns atlas property lists into sprite frames and finds them again by name. A load locates the
 * file, parses it into a dict, reads the frames into a temporary list according to the format, and
 * only then creates them and records the atlas as loaded. The methods share three tables: frames
 * by name, loaded atlases by plist name, and missing names already reported. Each frame entry also
 * remembers its plist, which is how one atlas can be dropped without touching the others.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The numbers of a texture-packer geometry text such as "{{2,4},{30,32}}" or "{-1.5,0}":
// exactly `count` of them, or false.
bool parseNumbers(const std::string& text, size_t count, float* out) {
    size_t found = 0;
    const char* p = text.c_str();
    while (*p) {
        // Braces, commas and blanks are skipped alike, so only the count and order of the numbers
        // matter: "{{2,4},{30,32}}" gives 2, 4, 30, 32, and so would "2 4 30 32".
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        errno = 0;
        const float value = std::strtof(p, &end);
        // Stops on text that is no number, on a value out of range or not finite, and on one
        // number too many. The last test also keeps the write below inside out, which has room for
        // count floats.
        if (end == p || errno == ERANGE || !std::isfinite(value) || found == count) {
            return false;
        }
        out[found++] = value;
        p = end;
    }
    return found == count;
}

bool parseRect(const Value& value, Rect& rect) {
    float n[4];
    if (value.getType() != Value::Type::STRING || !parseNumbers(value.asString(), 4, n)) {
        return false;
    }
    rect = Rect(n[0], n[1], n[2], n[3]);
    // With a negative size rect has already been written, so callers must go by the return value.
    return rect.size.width >= 0 && rect.size.height >= 0;
}

bool parsePoint(const Value& value, Vec2& point) {
    float n[2];
    if (value.getType() != Value::Type::STRING || !parseNumbers(value.asString(), 2, n)) {
        return false;
    }
    point = Vec2(n[0], n[1]);
    return true;
}

bool parseSize(const Value& value, Size& size) {
    // Parsing into a local point leaves size untouched when the text is bad or a side is negative.
    Vec2 point;
    if (!parsePoint(value, point) || point.x < 0 || point.y < 0) {
        return false;
    }
    size = Size(point.x, point.y);
    return true;
}

// Returns a reference into the map, or to Value::Null when the key is absent, so callers can test
// the type without a lookup of their own. The map must outlive the result.
const Value& member(const ValueMap& map, const char* key) {
    const auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// One frame of the list in the given format; false (with a reason) when it is malformed.
bool parseFrame(const ValueMap& frame, int format, ParsedFrame& out, std::string& reason) {
    if (format == 0) {
        // Plain numbers; the offset and the original size may be left out.
        float numbers[8] = {};
        const char* keys[] = {"x",       "y",       "width",         "height",
                              "offsetX", "offsetY", "originalWidth", "originalHeight"};
        for (int i = 0; i < 8; ++i) {
            const Value& v = member(frame, keys[i]);
            const bool number =
                v.getType() == Value::Type::INTEGER || v.getType() == Value::Type::DOUBLE;
            // The first four keys are required. The other four become 0 when absent or not a
            // number, but a number that is not finite is refused for any of the eight.
            if ((i < 4 && !number) || (number && !std::isfinite(v.asFloat()))) {
                reason = std::string("missing or not a finite number \"") + keys[i] + "\"";
                return false;
            }
            numbers[i] = number ? v.asFloat() : 0.0f;
        }
        out.rect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
        if (out.rect.size.width < 0 || out.rect.size.height < 0) {
            reason = "negative \"width\" or \"height\"";
            return false;
        }
        out.offset = Vec2(numbers[4], numbers[5]);
        out.originalSize = Size(numbers[6], numbers[7]);
        // An original size that was left out arrives here as 0; the frame then counts as untrimmed
        // and takes the size of its rect.
        if (out.originalSize.width <= 0 || out.originalSize.height <= 0) {
            out.originalSize = out.rect.size;
        }
        return true;
    }
    if (format == 1 || format == 2) {
        if (!parseRect(member(frame, "frame"), out.rect)) {
            reason = "bad \"frame\"";
            return false;
        }
        if (!parsePoint(member(frame, "offset"), out.offset)) {
            reason = "bad \"offset\"";
            return false;
        }
        if (!parseSize(member(frame, "sourceSize"), out.originalSize)) {
            reason = "bad \"sourceSize\"";
            return false;
        }
        // A format 1 frame is taken as upright even if its dict has a "rotated" entry.
        out.rotated = format == 2 && member(frame, "rotated").asBool();
        return true;
    }
    // Format 3.
    Size spriteSize;
    Rect textureRect;
    if (!parseSize(member(frame, "spriteSize"), spriteSize) ||
        !parseRect(member(frame, "textureRect"), textureRect)) {
        reason = "bad \"spriteSize\" or \"textureRect\"";
        return false;
    }
    if (!parsePoint(member(frame, "spriteOffset"), out.offset) ||
        !parseSize(member(frame, "spriteSourceSize"), out.originalSize)) {
        reason = "bad \"spriteOffset\" or \"spriteSourceSize\"";
        return false;
    }
    // Only the origin comes from textureRect; its size must parse but the picture's size is
    // spriteSize.
    out.rect = Rect(textureRect.origin, spriteSize);
    out.rotated = member(frame, "textureRotated").asBool();
    return true;
}

// Keeps the trailing slash so that a file name can be appended directly; a path without a slash
// gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withoutExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder name: "v1.2/hud" stays whole, while
    // "v1.2/hud.plist" becomes "v1.2/hud".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path;
    }
    return path.substr(0, dot);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // The key is the name as passed in, not the full path. A failed load leaves no entry, so a
    // later call tries the file again.
    if (_loadedAtlases.count(plist)) {
        return;
    }
    const FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(plist);
    if (fullPath.empty()) {
        logError("sprites", "atlas %s not found; no frames added", plist.c_str());
        return;
    }
    Value root;
    std::string error;
    if (!PropertyList::parse(files.getStringFromFile(fullPath), root, error) ||
        root.getType() != Value::Type::MAP) {
        logError("sprites", "atlas %s is not a property list (%s); no frames added", plist.c_str(),
                 error.empty() ? "top element is not a dict" : error.c_str());
        return;
    }
    const ValueMap& dict = root.asValueMap();
    const Value& frames = member(dict, "frames");
    const ValueMap& metadata = member(dict, "metadata").asValueMap();
    const int format = member(metadata, "format").asInt();
    if (frames.getType() != Value::Type::MAP || format < 0 || format > 3) {
        logError("sprites", "atlas %s has %s; no frames added", plist.c_str(),
                 frames.getType() != Value::Type::MAP ? "no \"frames\" dict" : "an unknown format");
        return;
    }

    // Everything is checked before anything is added, so a broken atlas adds nothing.
    std::vector<ParsedFrame> parsed;
    for (const auto& [name, value] : frames.asValueMap()) {
        ParsedFrame frame;
        frame.name = name;
        std::string reason;
        if (value.getType() != Value::Type::MAP) {
            reason = "not a dict";
        }
        // A value that is no dict already has its reason, so parseFrame is skipped for it. The
        // first bad frame ends the whole load.
        if (!reason.empty() || !parseFrame(value.asValueMap(), format, frame, reason)) {
            logError("sprites", "atlas %s: frame \"%s\": %s; no frames added", plist.c_str(),
                     name.c_str(), reason.c_str());
            return;
        }
        parsed.push_back(std::move(frame));
    }

    std::string textureName = member(metadata, "textureFileName").asString();
    if (textureName.empty()) {
        // For "ui/hud.plist" this gives "hud.png". Without a slash find_last_of returns npos, and
        // adding 1 wraps to 0, so the whole name is kept.
        textureName = withoutExtension(plist.substr(plist.find_last_of('/') + 1)) + ".png";
    }
    const std::string texturePath = folderOf(fullPath) + textureName;

    for (const ParsedFrame& frame : parsed) {
        // A name that exists already now belongs to this plist, so removing the atlas that
        // supplied it before leaves the new frame in place.
        _frames[frame.name] = Entry{SpriteFrame::create(texturePath, frame.rect, frame.rotated,
                                                        frame.offset, frame.originalSize),
                                    plist};
    }
    _loadedAtlases[plist] = texturePath;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _loadedAtlases.count(plist) != 0;
}

std::string SpriteFrameCache::getAtlasTextureFile(const std::string& plist) const {
    const auto it = _loadedAtlases.find(plist);
    return it == _loadedAtlases.end() ? std::string() : it->second;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A null frame is ignored and leaves an existing entry of that name as it was.
    if (frame) {
        _frames[name] = Entry{frame, std::string()};
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.frame.get();
}

bool SpriteFrameCache::isFirstReportOfMissingFrame(const std::string& name) {
    // insert reports whether the name was new, so asking also records it; call this only when the
    // answer decides about a log line.
    return _reportedMissing.insert(name).second;
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedAtlases.clear();
    _reportedMissing.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The atlas stays marked as loaded, so adding the same plist again does not bring this frame
    // back until removeSpriteFramesFromFile or removeSpriteFrames has cleared that mark.
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // erase returns the following iterator, which keeps the walk valid after a removal.
        it = it->second.atlas == plist ? _frames.erase(it) : std::next(it);
    }
    // Without this the next addSpriteFramesWithFile would return early and the frames would stay
    // gone.
    _loadedAtlases.erase(plist);
}

} // namespace engine
