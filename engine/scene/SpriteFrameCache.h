// The process-wide table of sprite frames by name, filled from texture atlases: an image plus
// a property list in the common texture-packer layout (formats 0 to 3; our atlas tool writes
// format 2: `frames` → name → `frame` "{{x,y},{w,h}}", `offset` "{x,y}" (y up), `rotated`,
// `sourceColorRect`, `sourceSize`; `metadata` → `format`, `size`, `textureFileName`).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds every frame of the atlas (a name found through FileUtils). The image is the
    // metadata's textureFileName next to the property list (else the list's name with
    // ".png"). A missing or broken atlas logs one line and adds nothing; an atlas added
    // before is not read again. A frame name that exists already is replaced.
    void addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // The full path of the loaded atlas's image; empty when the atlas is not loaded.
    std::string getAtlasTextureFile(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr when there is no frame of that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // True the first time a missing name is reported, false ever after until
    // removeSpriteFrames(): whoever finds a frame missing logs it only when this says so, so
    // an atlas that did not load costs one line per picture, not one per sprite that wants it.
    bool isFirstReportOfMissingFrame(const std::string& name);

    // Forgets every frame and the missing names reported (sprites keep the frames they hold).
    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // Forgets the frames that came from one atlas.
    void removeSpriteFramesFromFile(const std::string& plist);

    size_t size() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string atlas; // the plist name it came from; empty when added by hand
    };
    std::unordered_map<std::string, Entry> _frames;
    std::map<std::string, std::string> _loadedAtlases; // plist name → full path of its image
    std::unordered_set<std::string> _reportedMissing;
};

} // namespace engine
