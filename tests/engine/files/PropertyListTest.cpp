/*
 * Checks that property lists survive writing and reading, and that damaged ones are refused.
 * Values go out through FileUtils or PropertyList::write, come back as Value trees and are
 * compared whole; everyKind() supplies the sample for the round trips. Hand-written texts cover
 * what a reader meets from other writers. Where logging matters, a LogCapture is made just before
 * the read, so that it counts the lines of that read.
 */
#include "engine/files/PropertyList.h"

#include "engine/files/FileUtils.h"
#include "engine/files/XmlText.h"
#include "tests/engine/PlatformTestFolder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::testing::LogCapture;
using engine::testing::TestFolder;

// Puts empty maps, vectors and texts next to filled ones, since empty ones are easily lost or read
// back as another kind. There is no null here: null comes back as an empty text, so a round trip
// would not compare equal.
ValueMap everyKind() {
    ValueMap frame;
    frame["frame"] = Value("{{0,0},{32,32}}");
    frame["rotated"] = Value(false);
    ValueMap frames;
    frames["egg-red.png"] = Value(frame);
    frames["empty"] = Value(ValueMap());

    ValueMap root;
    root["frames"] = Value(frames);
    // The smallest 32-bit int is spelled as a subtraction because 2147483648 does not fit an int,
    // and its negation would have a wider type.
    root["list"] = Value(ValueVector{Value(1), Value(-2147483647 - 1), Value(2.5), Value(true),
                                     Value(ValueVector{Value("nested")}), Value(ValueVector())});
    root["text"] = Value("  spaced <&> \"quoted\" 'single' Ünïcode  ");
    root["emptyText"] = Value("");
    root["only spaces"] = Value("   "); // XML readers drop white-space-only text
    // An XML parser turns a literal "\r\n" into "\n", so the carriage return survives only if the
    // writer escapes it.
    root["line ends"] = Value("a\r\nb\tc\n");
    // 0.1 has no exact binary form, so the text needs enough digits (17 always suffice) to give
    // the same double again.
    root["real"] = Value(0.1);
    root["tiny"] = Value(-1.5e-300);
    root["whole real"] = Value(3.0);
    root["max"] = Value(2147483647);
    return root;
}

TEST(PropertyList, MapRoundTripKeepsEveryKindAndNesting) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    const ValueMap original = everyKind();
    const std::string path = folder.path() + "save.plist";
    ASSERT_TRUE(files.writeValueMapToFile(original, path));
    const ValueMap read = files.getValueMapFromFile(path);
    EXPECT_EQ(Value(read), Value(original)) << Value(read).getDescription();
    // States the kind outright: a writer that put 3.0 down as a plain integer 3 would lose it.
    EXPECT_EQ(read.at("whole real").getType(), Value::Type::DOUBLE);

    // The same map always gives the same bytes.
    const std::string first = TestFolder::read(path);
    // Writes the map that was read, not the original, so the bytes may not depend on the order in
    // which the entries were inserted.
    ASSERT_TRUE(files.writeValueMapToFile(read, path));
    EXPECT_EQ(TestFolder::read(path), first);
}

TEST(PropertyList, CharactersXmlCannotCarryAreWrittenAsReplacementsInKeysAndTexts) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    const std::string fffd = "\xEF\xBF\xBD";
    ValueMap original = everyKind();
    // The length 7 counts the NUL; without it the string would end at "nul".
    original[std::string("nul\0key", 7)] = Value(1);
    // The literal is split because "\x07b" would be read as one longer hex escape.
    original["bell"] = Value("a\x07"
                             "b");
    // 0xC3 opens a two-byte sequence that never gets its second byte, and 0xFF occurs nowhere in
    // UTF-8.
    original["list"] = Value(ValueVector{Value("cut \xc3"), Value("\xff")});
    const std::string path = folder.path() + "save.plist";
    ASSERT_TRUE(files.writeValueMapToFile(original, path));
    // Looks at the raw bytes before parsing, so that a lenient reader cannot hide bad output.
    EXPECT_TRUE(engine::isXmlText(TestFolder::read(path)));

    LogCapture log;
    const ValueMap read = files.getValueMapFromFile(path);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(read.at("nul" + fffd + "key").asInt(), 1);
    EXPECT_EQ(read.at("bell").asString(), "a" + fffd + "b");
    EXPECT_EQ(Value(read.at("list")), Value(ValueVector{Value("cut " + fffd), Value(fffd)}));
    EXPECT_EQ(Value(read.at("frames")), Value(original.at("frames")));
}

TEST(PropertyList, VectorRoundTrip) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    const ValueVector original{Value(everyKind()), Value("b"), Value(7)};
    ASSERT_TRUE(files.writeValueVectorToFile(original, folder.path() + "list.plist"));
    EXPECT_EQ(Value(files.getValueVectorFromFile(folder.path() + "list.plist")), Value(original));
}

TEST(PropertyList, ReadsHandWrittenFiles) {
    // As tools and other writers produce them: comments, a date, integers beyond 32 bits,
    // a key given twice, and no <plist> wrapper.
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <!-- metadata follows -->
  <dict>
    <key>created</key><date>2014-05-01T10:00:00Z</date>
    <key>big</key><integer>5000000000</integer>
    <key>n</key><integer> 12 </integer>
    <key>n</key><integer>13</integer>
    <key>r</key><real>-2.25</real>
    <key>e</key><string/>
  </dict>
</plist>)";
    Value root;
    std::string error;
    ASSERT_TRUE(engine::PropertyList::parse(text, root, error)) << error;
    const ValueMap& map = root.asValueMap();
    EXPECT_EQ(map.at("created"), Value("2014-05-01T10:00:00Z"));
    // 5000000000 is above 2147483647 and so becomes a double, which still holds it exactly.
    EXPECT_EQ(map.at("big"), Value(5000000000.0));
    // The padded 12 only has to parse without an error; the later 13 replaces it.
    EXPECT_EQ(map.at("n"), Value(13));
    EXPECT_EQ(map.at("r"), Value(-2.25));
    EXPECT_EQ(map.at("e"), Value(""));

    // root still holds the map from above, so this also checks that parse replaces the old value.
    ASSERT_TRUE(engine::PropertyList::parse("<array><true/><false/></array>", root, error));
    EXPECT_EQ(root, Value(ValueVector{Value(true), Value(false)}));
}

TEST(PropertyList, BrokenFileGivesAnEmptyMapAndOneLogLine) {
    const struct {
        const char* reason;
        const char* contents;
    } cases[] = {
        {"unclosed element", "<plist><dict><key>a</key><string>x</dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><colour>red</colour></dict></plist>"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>"},
        {"real that is no number", "<plist><dict><key>a</key><real>fast</real></dict></plist>"},
        {"scalar at the top", "<plist><string>x</string></plist>"},
        {"empty", ""},
    };
    TestFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::string path = folder.write("broken.plist", c.contents);
        // Made anew for each case, so the count starts from zero.
        LogCapture log;
        EXPECT_TRUE(FileUtils::getInstance().getValueMapFromFile(path).empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].message.find(path), std::string::npos);
    }
}

TEST(PropertyList, WrongTopKindOrMissingFileGivesEmpty) {
    TestFolder folder;
    FileUtils& files = FileUtils::getInstance();
    const std::string list =
        folder.write("list.plist", "<plist><array><integer>1</integer></array></plist>");
    LogCapture log;
    // The file itself is well formed; only its top kind differs from the one asked for.
    EXPECT_TRUE(files.getValueMapFromFile(list).empty());
    EXPECT_TRUE(files.getValueVectorFromFile(folder.path() + "missing.plist").empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(PropertyList, NullIsWrittenAsAnEmptyText) {
    ValueMap map;
    map["nothing"] = Value();
    Value root;
    std::string error;
    ASSERT_TRUE(engine::PropertyList::parse(engine::PropertyList::write(Value(map)), root, error));
    // The key is kept, but after reading, a null can no longer be told from an empty text.
    EXPECT_EQ(root.asValueMap().at("nothing"), Value(""));
}

} // namespace
