/*
 * Looks at the files under a resource root and puts what is wrong into messages, each marked as
 * ending the game or not. The four public checks stand alone and return their faults in a list,
 * empty when there is nothing to tell; main prints the lists and stops on a fatal one. The helpers
 * layoutFault and atlasFault give a reason as text instead, where an empty reason means the file
 * will do. Nothing is kept between calls, but layoutFault swaps the engine's log sink while it
 * parses.
 */
#include "app/desktop/StartupResources.h"

#include "Classes/services/Audio.h"
#include "Classes/shell/ResourceFolders.h"
#include "Classes/shell/StartupAtlases.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/files/JsonToValue.h"
#include "engine/files/PropertyList.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* const kReinstall = "reinstall the game, or rebuild its resources with cmake --build";
// Every layout a screen or popup of the game opens.
const char* const kLayouts[] = {
    "SplashScreen.layout", "MainMenu.layout", "MainGame-Level.layout", "MainGame-Endless.layout",
    "Dinosaur.layout",     "EndPopup.layout", "QuestionPopup.layout",  "SettingPopup.layout"};
const char* const kRegularFont = "Comfortaa-Regular.ttf";
const char* const kBoldFont = "Comfortaa-Bold.ttf";

bool isFile(const fs::path& path) {
    // The overload with an error code does not throw: a path that is missing or cannot be looked
    // at just counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // An empty file comes back as an empty string, not as nothing, and is left to the parsers to
    // judge.
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

StartupFault fatal(const std::string& message) {
    return {message, true};
}

// Why the layout's text is no layout; empty when it reads as one. The reader's own log line is
// taken into the message, so the fault is told once.
std::string layoutFault(const std::string& text, const std::string& name) {
    std::string reason;
    // The sink holds a reference to the local reason, so the previous sink must be back in place
    // before this function returns. Each message overwrites the one before, so the last one logged
    // is the reason told.
    const engine::LogSink previous =
        engine::setLogSink([&reason](engine::LogLevel, const std::string&,
                                     const std::string& message) { reason = message; });
    const std::optional<engine::Value> json = engine::readJsonValue(text, name);
    engine::setLogSink(previous);
    if (!json) {
        // A failure needs some text even when the reader logged none, since an empty answer means
        // the layout is good.
        return reason.empty() ? "it is no JSON" : reason;
    }
    // JSON such as [1] parses but is no map; the type is asked first so that asValueMap is called
    // on a map only. Just the presence of root is checked, not what it holds.
    if (json->getType() != engine::Value::Type::MAP || !json->asValueMap().count("root")) {
        return "it holds no layout root";
    }
    return "";
}

// Why the atlas is unusable; empty when it is a property list with frames and its picture.
std::string atlasFault(const fs::path& plist) {
    const std::optional<std::string> text = readText(plist);
    if (!text) {
        return "it cannot be read";
    }
    engine::Value root;
    std::string error;
    if (!engine::PropertyList::parse(*text, root, error) ||
        root.getType() != engine::Value::Type::MAP) {
        return "it is no property list" + (error.empty() ? "" : " (" + error + ")");
    }
    const engine::ValueMap& dict = root.asValueMap();
    const auto frames = dict.find("frames");
    if (frames == dict.end() || frames->second.getType() != engine::Value::Type::MAP) {
        return "it has no frames";
    }
    // Without a usable textureFileName in the metadata the picture is the plist's own name with
    // .png: art/eggs.plist needs art/eggs.png. With the name birds.png there it needs
    // art/birds.png, as the name counts from the plist's folder.
    fs::path picture = plist;
    picture.replace_extension(".png");
    const auto metadata = dict.find("metadata");
    if (metadata != dict.end() && metadata->second.getType() == engine::Value::Type::MAP) {
        const auto name = metadata->second.asValueMap().find("textureFileName");
        if (name != metadata->second.asValueMap().end() &&
            name->second.getType() == engine::Value::Type::STRING) {
            picture = plist.parent_path() / name->second.asString();
        }
    }
    if (!isFile(picture)) {
        return "its picture " + picture.filename().string() + " is missing";
    }
    return "";
}

} // namespace

std::vector<StartupFault> checkResourceRoot(const std::string& root) {
    std::error_code ignored;
    // Returns at once: with no root, a missing layouts folder would only be the same fault told
    // twice.
    if (!fs::is_directory(root, ignored)) {
        return {fatal("no resource root at " + root +
                      ": give the folder of the game's resources with --resources DIR")};
    }
    if (!fs::is_directory(fs::path(root) / "layouts", ignored)) {
        return {fatal(root + " holds no layouts/ folder; give the game's resources with "
                             "--resources DIR")};
    }
    return {};
}

std::vector<StartupFault> checkFonts(const std::string& root, std::string& defaultFont) {
    // defaultFont keeps the caller's value unless the bold file alone is there.
    const fs::path fonts = fs::path(root) / "fonts";
    const bool regular = isFile(fonts / kRegularFont);
    const bool bold = isFile(fonts / kBoldFont);
    if (regular && bold) {
        return {};
    }
    if (!regular && !bold) {
        return {fatal(std::string("neither fonts/") + kRegularFont + " nor fonts/" + kBoldFont +
                      " is under " + root + ", so no text can be drawn; " + kReinstall)};
    }
    if (regular) {
        // The labels that ask for the bold face fall back to the regular one, and the font
        // cache says so the first time.
        return {};
    }
    defaultFont = std::string("fonts/") + kBoldFont;
    return {{std::string("fonts/") + kRegularFont + " is missing under " + root + "; texts use " +
                 kBoldFont + " in its place (" + kReinstall + " to get it back)",
             false}};
}

std::vector<StartupFault> checkSounds(const std::string& root) {
    std::vector<std::string> files;
    // Walks the ids by number, which relies on SoundId running from 0 without gaps and having
    // Click as its last value; a sound added after Click would go unchecked.
    for (int id = 0; id <= static_cast<int>(pellora::SoundId::Click); ++id) {
        files.push_back(pellora::Audio::getFilePathForSoundId(static_cast<pellora::SoundId>(id)));
    }
    files.push_back(pellora::Audio::getFilePathForMusicId(pellora::MusicId::Background));
    std::vector<StartupFault> faults;
    for (const std::string& file : files) {
        // An empty name is passed over; joined to the path it would name the sounds folder itself
        // and be told as a missing file.
        if (!file.empty() && !isFile(fs::path(root) / "sounds" / file)) {
            faults.push_back({"sounds/" + file + " is missing under " + root +
                                  "; the game goes on without that sound (" + kReinstall +
                                  " to hear it)",
                              false});
        }
    }
    return faults;
}

std::vector<StartupFault> checkScreenResources(const std::string& root, float framePixelsHigh,
                                               int32_t itemType) {
    std::vector<StartupFault> faults;
    for (const char* layout : kLayouts) {
        const fs::path path = fs::path(root) / "layouts" / layout;
        const std::optional<std::string> text = isFile(path) ? readText(path) : std::nullopt;
        // The order matters: text is empty for a missing file too, so that case is asked first,
        // and *text is reached only when the file was read.
        const std::string why = !isFile(path) ? "it is missing"
                                : !text       ? "it cannot be read"
                                              : layoutFault(*text, layout);
        if (!why.empty()) {
            faults.push_back(fatal(std::string("the layout layouts/") + layout + " under " + root +
                                   " is unusable: " + why + "; " + kReinstall));
        }
    }
    // Atlases are looked for in the first folder listed for this height and in no other.
    const std::string sizeFolder =
        pellora::ResourceFolders::forFrameHeight(framePixelsHigh).folders[0];
    for (const std::string& atlas : pellora::startupAtlasNames(itemType)) {
        const fs::path plist = fs::path(root) / sizeFolder / (atlas + ".plist");
        const std::string why = isFile(plist) ? atlasFault(plist) : "it is missing";
        // The screens go on without the atlas's pictures: the game is still playable.
        if (!why.empty()) {
            faults.push_back({"the atlas " + sizeFolder + "/" + atlas + ".plist under " + root +
                                  " is unusable: " + why +
                                  "; the screens go on without its pictures (" + kReinstall +
                                  " to get them back)",
                              false});
        }
    }
    return faults;
}
