/*
 * Checks how file names are resolved through the search paths and the resource root, when earlier
 * lookups stop counting, how whole files are read and written, and when a texture key is complete.
 * FileUtils is one shared instance, so each of its tests sets the resource root before it looks
 * anything up, mostly to a place inside its own test folder. The texture key is shared state too,
 * and its test resets it before and after use.
 */
#include "engine/files/FileUtils.h"

#include "engine/files/TextureKey.h"
#include "tests/engine/PlatformTestFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::testing::TestFolder;

TEST(FileUtils, SearchPathsAreTriedInOrderThenTheRoot) {
    TestFolder folder;
    const std::string root = folder.path() + "res";
    folder.write("res/sounds/click.mp3", "sounds");
    folder.write("res/large/click.mp3", "large");
    folder.write("res/large/control.plist", "large");
    folder.write("res/control.plist", "root");
    folder.write("res/only-root.txt", "root");
    const std::string outside = folder.write("elsewhere/font.ttf", "absolute");

    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(root);
    files.addSearchPath("sounds");
    files.addSearchPath("large");
    files.addSearchPath(folder.path() + "elsewhere"); // absolute, used as it is

    // An empty expected path means that the file is not found, and isFileExist() has to agree with
    // that. An empty name counts as not found as well.
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"click.mp3", root + "/sounds/click.mp3"},        // first search path wins
        {"control.plist", root + "/large/control.plist"}, // a search path before the root
        {"only-root.txt", root + "/only-root.txt"},
        {"font.ttf", outside},
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty());
    }
    // Relative paths come back joined to the root, every path ends with a slash, and the root
    // itself stands last although it was never added.
    EXPECT_EQ(files.getSearchPaths(),
              (std::vector<std::string>{root + "/sounds/", root + "/large/",
                                        folder.path() + "elsewhere/", root + "/"}));
}

TEST(FileUtils, FullPathsAreReturnedAsTheyAreWhenTheyExist) {
    TestFolder folder;
    const std::string path = folder.write("a/b.txt", "x");
    FileUtils& files = FileUtils::getInstance();
    // This root does not contain the file, so the lookups below can only succeed by taking the
    // full path as it is.
    files.setResourceRoot(folder.path() + "unrelated");
    EXPECT_EQ(files.fullPathForFilename(path), path);
    EXPECT_EQ(files.fullPathForFilename(folder.path() + "a/none.txt"), "");
    // A folder is not a file.
    EXPECT_EQ(files.fullPathForFilename(folder.path() + "a"), "");
}

TEST(FileUtils, FileAddedAfterAMissIsFound) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(folder.path());
    files.addSearchPath("tmx");
    // A miss must not be remembered: the same name has to be found below once the file exists,
    // with no call in between that would drop old lookups.
    EXPECT_EQ(files.fullPathForFilename("level.tmx"), "");
    folder.write("tmx/level.tmx", "<map/>");
    EXPECT_EQ(files.fullPathForFilename("level.tmx"), folder.path() + "tmx/level.tmx");
}

// Packaged assets of a phone build: files that exist only in a list.
struct PackagedFiles : engine::LocalFileSystem {
    std::vector<std::string> present;
    // Only an exact match with a listed path counts, so a lookup succeeds only if it builds the
    // same full path. Nothing on the disk is consulted.
    bool isFile(const std::string& path) const override {
        return std::find(present.begin(), present.end(), path) != present.end();
    }
};

TEST(FileUtils, LookupsAreForgottenWhenAnotherFileSystemIsInstalled) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot("/assets");
    PackagedFiles packaged;
    packaged.present = {"/assets/click.mp3"};
    engine::PlatformServices services;
    services.files = &packaged;
    engine::Platform::install(services);
    // The lookup succeeds without such a file on the disk, which shows that it goes through the
    // installed file system.
    EXPECT_EQ(files.fullPathForFilename("click.mp3"), "/assets/click.mp3");

    // Name and root stay the same, so a remembered hit would be returned again; installing the
    // other file system has to discard it. It also takes the local list out of use before that
    // goes out of scope.
    services.files = &folder.files();
    engine::Platform::install(services);
    EXPECT_EQ(files.fullPathForFilename("click.mp3"), "");
}

TEST(FileUtils, ChangingTheRootMovesRelativeSearchPaths) {
    TestFolder folder;
    folder.write("one/fonts/a.fnt", "1");
    folder.write("two/fonts/a.fnt", "2");
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(folder.path() + "one");
    files.addSearchPath("fonts");
    EXPECT_EQ(files.getStringFromFile("a.fnt"), "1");
    // The search path was given as "fonts" and has to be joined to the new root. The path found
    // under the old root must be forgotten too, or "1" would be read again.
    files.setResourceRoot(folder.path() + "two");
    EXPECT_EQ(files.getStringFromFile("a.fnt"), "2");
}

TEST(FileUtils, ReadsAndWritesWholeFiles) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(folder.path());
    // The length is given because the data begins with a zero byte, at which a plain literal would
    // end. The line feed and carriage return would show up any conversion of line ends.
    const std::string binary("\x00\x01\xfe\n\r\x00", 6);
    ASSERT_TRUE(files.writeStringToFile(binary, folder.path() + "data.bin"));
    EXPECT_EQ(files.getDataFromFile("data.bin"),
              std::vector<uint8_t>(binary.begin(), binary.end()));
    EXPECT_EQ(files.getStringFromFile("data.bin"), binary);
    // A missing file gives an empty result, not an error.
    EXPECT_TRUE(files.getDataFromFile("missing.bin").empty());

    // A relative target goes below the writable folder; no temporary file stays behind,
    // only the writers' lock file.
    ASSERT_TRUE(files.writeStringToFile("saved", "sub/save.txt"));
    EXPECT_EQ(TestFolder::read(files.getWritablePath() + "sub/save.txt"), "saved");
    // The folder "sub" was not there before; writing the relative target created it.
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"data.bin", "data.bin.lock", "sub"}));
    EXPECT_EQ(files.getWritablePath(), folder.path());
}

TEST(FileUtils, TextureKeyIsCompleteOnlyWithAllFourParts) {
    // The parts are static, so values left by other code would otherwise make the key complete too
    // early.
    engine::TextureKey::reset();
    engine::testing::LogCapture log;
    engine::TextureKey::setKeyPart(4, 1); // out of range: logged, ignored
    for (int part = 0; part < 3; ++part)
        engine::TextureKey::setKeyPart(part, 0x10u + part);
    EXPECT_FALSE(engine::TextureKey::isComplete());
    // Completeness depends on which parts were set and not on their values; otherwise this zero
    // would look like a missing part.
    engine::TextureKey::setKeyPart(3, 0); // zero is a valid part
    EXPECT_TRUE(engine::TextureKey::isComplete());
    EXPECT_EQ(engine::TextureKey::parts(), (std::array<uint32_t, 4>{0x10, 0x11, 0x12, 0}));
    // The one line comes from the call with part 4, so setting the four valid parts logs nothing.
    EXPECT_EQ(log.lines.size(), 1u);
    engine::TextureKey::reset();
}

} // namespace
