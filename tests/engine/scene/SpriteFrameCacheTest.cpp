/*
 * Writes small atlases and image files into a temporary resource root and checks which frames the
 * cache reads from them, how sprites draw those frames, and what is logged when a file or a frame
 * is missing or malformed. Text builders produce the property lists, the fixture saves them, and
 * the cache loads them by relative name. LogCapture collects the log lines so that their number
 * can be checked. The last test leaves the temporary folder aside and loads the atlases generated
 * by the build.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/engine/PlatformTestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrameCache;
using engine::Vec2;
using engine::testing::LogCapture;
using platform_headless::HeadlessRunner;

// A property list with the frames given as <key>name</key><dict>…</dict> entries.
std::string atlas(const std::string& frames, const std::string& format = "2") {
    // The frame entries and the format go in as plain text, so a caller can also build a broken
    // list. The texture name is the same for every atlas.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + format +
           "</integer><key>size</key><string>{128,64}</string>"
           "<key>textureFileName</key><string>items.png</string></dict></dict></plist>\n";
}

// Rectangle, offset and size are pasted unchecked, which the broken cases rely on. sourceColorRect
// is the same filler in every frame, so the expected place of a trimmed picture follows from
// offset and sourceSize.
std::string frame(const std::string& name, const std::string& rect, bool rotated,
                  const std::string& offset, const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{1,1}}</string><key>sourceSize</key>"
           "<string>" +
           sourceSize + "</string></dict>";
}

// A plain 40 × 20 frame, a trimmed one (30 × 20 of 40 × 30, 2 px right and 1 px up of
// centre) and a rotated one (stored turned: 16 wide, 24 tall in the image).
const std::string kGoodFrames =
    frame("plain.png", "{{0,0},{40,20}}", false, "{0,0}", "{40,20}") +
    frame("trimmed.png", "{{40,0},{30,20}}", false, "{2,1}", "{40,30}") +
    frame("turned.png", "{{80,0},{24,16}}", true, "{0,0}", "{24,16}");

// The runner's fresh writable folder doubles as the resource root.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the runner's folder already exists. From here
    // on a relative name resolves to a file saved by write.
    SpriteFrameCacheTest() { engine::FileUtils::getInstance().setResourceRoot(root()); }
    // Has to end in a separator, because file names are appended to it directly.
    std::string root() const { return runner.writableFolder(); }
    // Binary mode keeps the line-end bytes inside the PNG signature as they are. The temporary
    // stream closes at the end of the statement, so the file is complete before the cache reads
    // it.
    void write(const std::string& name, const std::string& contents) {
        std::ofstream(root() + name, std::ios::binary) << contents;
    }

    HeadlessRunner runner;
    // A single shared instance; the expected counts need it to be empty at the start of each test.
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, ReadsFramesInPixelsAndInPointsOfTheContentScale) {
    // Two pixels make one point, so every value in points below is half of its value in pixels.
    engine::Director::getInstance().setContentScaleFactor(2.0f);
    write("items.plist", atlas(kGoodFrames));
    cache.addSpriteFramesWithFile("items.plist");
    ASSERT_EQ(cache.size(), 3u);

    engine::SpriteFrame* trimmed = cache.getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    // No items.png was written: the frame takes its path from the atlas and does not need the
    // image to exist.
    EXPECT_EQ(trimmed->getTextureFile(), root() + "items.png");
    EXPECT_EQ(trimmed->getRectInPixels(), Rect(40, 0, 30, 20));
    // (40, 0, 30, 20) halves to (20, 0, 15, 10). The offset (2, 1) and the original size 40 × 30
    // are halved in the same way.
    EXPECT_EQ(trimmed->getRect(), Rect(20, 0, 15, 10));
    EXPECT_EQ(trimmed->getOffset(), Vec2(1, 0.5f));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(20, 15));

    engine::SpriteFrame* turned = cache.getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    // The list gives the upright size, 24 × 16. In the image the picture lies on its side, so the
    // region swaps the two and keeps the corner (80, 0).
    EXPECT_EQ(turned->getTextureRegionInPixels(), Rect(80, 0, 16, 24));
    EXPECT_EQ(cache.getSpriteFrameByName("absent.png"), nullptr);

    cache.removeSpriteFrames();
    EXPECT_EQ(cache.size(), 0u);
}

// A frame of the number-per-key layout (format 0) with the given height and x offset.
std::string numberFrame(const std::string& height, const std::string& offsetX) {
    // The height arrives with its own tag, but the x offset as bare text that is always wrapped in
    // a real.
    return "<key>n.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>"
           "<key>width</key><integer>30</integer><key>height</key>" +
           height + "<key>offsetX</key><real>" + offsetX + "</real></dict>";
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenAtlasLogsOneLineAndAddsNothing) {
    struct Case {
        const char* what;
        std::string contents; // empty: no file at all
    };
    // In "frames not a dict" the 13 characters of the empty frames dict are swapped for a string.
    // The cases with bad.png put it after three good frames, so a cache that kept the good ones
    // would fail the size check. "nan" and "inf" can parse as numbers and 1e300 fits a double but
    // not a float, so parsing alone does not catch them.
    const Case cases[] = {
        {"missing file", ""},
        {"not a property list", "{\"frames\": {}}"},
        {"frames not a dict",
         atlas("").replace(atlas("").find("<dict></dict>"), 13, "<string>x</string>")},
        {"unknown format", atlas(kGoodFrames, "7")},
        {"rectangle with three numbers",
         atlas(kGoodFrames + frame("bad.png", "{{0,0},{40}}", false, "{0,0}", "{40,20}"))},
        {"offset not numbers",
         atlas(kGoodFrames + frame("bad.png", "{{0,0},{4,4}}", false, "{a,b}", "{4,4}"))},
        {"offset not finite",
         atlas(kGoodFrames + frame("bad.png", "{{0,0},{4,4}}", false, "{nan,inf}", "{4,4}"))},
        {"negative source size",
         atlas(kGoodFrames + frame("bad.png", "{{0,0},{4,4}}", false, "{0,0}", "{-4,4}"))},
        {"format 0, negative height", atlas(numberFrame("<real>-2.5</real>", "0"), "0")},
        {"format 0, height beyond a float", atlas(numberFrame("<real>1e300</real>", "0"), "0")},
        {"format 0, offset beyond a float", atlas(numberFrame("<real>2</real>", "1e300"), "0")},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own file name, so nothing remembered about an earlier file can
        // influence it.
        const std::string name = "broken" + std::to_string(index++) + ".plist";
        if (!c.contents.empty()) {
            write(name, c.contents);
        }
        // Created anew for each case, so the count of lines starts at zero.
        LogCapture log;
        cache.addSpriteFramesWithFile(name);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(cache.size(), 0u);
        // A file that failed must not count as loaded.
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(name));
    }
}

TEST_F(SpriteFrameCacheTest, SpriteDrawsTheTrimmedPictureWhereItSitsInTheOriginal) {
    write("items.plist", atlas(kGoodFrames));
    cache.addSpriteFramesWithFile("items.plist");
    auto* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);

    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // The size is that of the original 40 × 30 picture and not of the trimmed 30 × 20, so trimming
    // does not change the layout.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    sprite->setPosition(100, 100); // centred: the content spans (80, 85) to (120, 115)
    scene->addChild(sprite);
    engine::Sprite* turned = engine::Sprite::createWithSpriteFrameName("turned.png");
    turned->setFlippedX(true);
    scene->addChild(turned);
    runner.step();

    const auto& items = runner.lastDrawList().items();
    ASSERT_EQ(items.size(), 2u);
    // The place inside the content is (40 - 30) / 2 + 2 = 7 across and (30 - 20) / 2 + 1 = 6 up.
    const auto& quad = std::get<engine::DrawQuad>(items[0]);
    // 30 × 20 in a 40 × 30 original, moved 2 right and 1 up from the centre.
    EXPECT_EQ(quad.localRect, Rect(7, 6, 30, 20));
    Vec2 corners[4];
    // The first corner is the content's lower-left (80, 85) plus (7, 6), which gives (87, 91).
    quad.worldCorners(corners);
    EXPECT_EQ(corners[0], Vec2(87, 91));
    EXPECT_EQ(quad.textureRect, Rect(40, 0, 30, 20));
    EXPECT_EQ(quad.textureFile, root() + "items.png");

    const auto& turnedQuad = std::get<engine::DrawQuad>(items[1]);
    EXPECT_TRUE(turnedQuad.rotated);
    Vec2 texture[4];
    // The stored region runs from (80, 0) to (96, 24). Its y grows downwards, so 24 is the bottom
    // edge of the region.
    turnedQuad.textureCorners(texture);
    // Turned clockwise in the image and mirrored: the picture's bottom-left shows the
    // image's (left, bottom) of the region, where unmirrored its bottom-right would be.
    EXPECT_EQ(texture[0], Vec2(80, 24));
    EXPECT_EQ(texture[1], Vec2(80, 0));
}

TEST_F(SpriteFrameCacheTest, MissingFrameNameLogsOnceUntilTheEngineIsResetAndGivesNoSprite) {
    write("items.plist", atlas(kGoodFrames));
    cache.addSpriteFramesWithFile("items.plist");
    // Neither the sprite nor the button is in a scene, so the RefPtr is what holds it through the
    // test.
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName("plain.png");
    engine::RefPtr<engine::ControlButton> button = engine::ControlButton::create();
    LogCapture log;
    // As a board does without its theme atlas: every egg and every dot asks again.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
        sprite->setSpriteFrame("nothing.png");
        button->setBackgroundSpriteFrameForState("nothing.png", engine::Control::State::NORMAL);
    }
    // Sprite creation, the sprite's setter and the button's setter asked 600 times in all. One
    // line means that they share the record of names already reported.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("nothing.png"), std::string::npos);
    EXPECT_EQ(sprite->getSpriteFrameName(), "plain.png"); // kept its picture

    // Another name gets a line of its own, again only once for two requests.
    sprite->setSpriteFrame("gone.png");
    sprite->setSpriteFrame("gone.png");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].message.find("gone.png"), std::string::npos);

    engine::resetEngineState();
    // The same name is reported a second time after the reset, which makes the third line.
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(log.lines.size(), 3u) << "the reset forgets what was reported";
}

TEST_F(SpriteFrameCacheTest, SpriteOfAWholeImageTakesItsSizeFromThePngHeader) {
    engine::Director::getInstance().setContentScaleFactor(2.0f);
    // Signature, the IHDR chunk's length and type, then width 64 and height 32 (big-endian).
    const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20\x08\x06\0\0\0";
    // The explicit length is needed because the header contains zero bytes, which would end a
    // plain C string; the -1 drops the literal's own terminator.
    write("dot.png", std::string(header, sizeof header - 1));
    // The extension is right but the signature is not, so the file has to be refused by its
    // contents.
    write("fake.png", "GIF89a not a png at all");

    engine::Sprite* dot = engine::Sprite::create("dot.png");
    ASSERT_NE(dot, nullptr);
    // The file ends after the header fields and holds no pixels, so 64 × 32 can come only from
    // there; at scale 2 it becomes 32 × 16 points.
    EXPECT_EQ(dot->getContentSize(), Size(32, 16));
    EXPECT_EQ(dot->getSpriteFrame()->getTextureFile(), root() + "dot.png");

    LogCapture log;
    EXPECT_EQ(engine::Sprite::create("fake.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("absent.png"), nullptr);
    // One line for the file that is not a PNG and one for the file that is absent.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SpriteFrameCacheTest, FramesOfOneAtlasCanBeDroppedAndReadAgain) {
    write("items.plist", atlas(kGoodFrames));
    cache.addSpriteFramesWithFile("items.plist");
    // Added by hand and not part of the atlas, so dropping the atlas must leave it: 4 - 3 = 1.
    cache.addSpriteFrame(engine::SpriteFrame::create("/x.png", Rect(0, 0, 1, 1)), "own.png");
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName("plain.png");

    cache.removeSpriteFramesFromFile("items.plist");
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(sprite->getSpriteFrame(), nullptr); // a sprite keeps the frame it shows
    // The dropped file has to be read afresh and not passed over as already loaded: 1 + 3 = 4.
    cache.addSpriteFramesWithFile("items.plist");
    EXPECT_EQ(cache.size(), 4u);
}

// The atlases the build generates, read the way the game reads them at start-up.
TEST(SpriteFrameCacheAssets, EveryBuiltAtlasLoadsWithoutComplaint) {
    // Needs the real resource root from the start, so it sets up its own runner instead of using
    // the fixture.
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    HeadlessRunner runner(options);
    const std::string folder = std::string(PELLORA_RESOURCE_ROOT) + "/resources-medium/";
    // The art is generated, so a tree without it skips the test instead of failing.
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "no generated art in " << folder;
    }
    // Lets the loop name each atlas by its bare file name, without the folder.
    engine::FileUtils::getInstance().addSearchPath("resources-medium");
    engine::Director::getInstance().setContentScaleFactor(2.0f);
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();

    LogCapture log;
    size_t atlases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        // One atlas at a time: the egg and bubble editions share frame names.
        cache.removeSpriteFrames();
        cache.addSpriteFramesWithFile(entry.path().filename().string());
        EXPECT_GT(cache.size(), 0u);
        ++atlases;
    }
    // Without this check a folder with no atlas in it would pass, since the loop would have tested
    // nothing.
    EXPECT_GT(atlases, 0u);
    // The message is evaluated only when the check fails, that is when there is a first line to
    // show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().message;

    cache.addSpriteFramesWithFile("bubble.plist");
    engine::Sprite* item = engine::Sprite::createWithSpriteFrameName("item_1.png");
    ASSERT_NE(item, nullptr);
    // The frames above load from the list alone, so this checks that the image it names exists
    // too.
    EXPECT_TRUE(std::filesystem::is_regular_file(item->getSpriteFrame()->getTextureFile()));
    // Art at content scale 2: an egg is one 30-point cell across, give or take its shine.
    EXPECT_NEAR(item->getContentSize().width, 30.0f, 6.0f);
}

} // namespace
