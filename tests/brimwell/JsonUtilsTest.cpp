// JSON to generic values, member access and the fallbacks for bad input.
#include "brimwell/JsonUtils.h"

#include "engine/base/Log.h"
#include "engine/files/JsonReader.h"
#include "platform/headless/HeadlessRunner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Collects error and warning lines while it lives.
class LogCapture {
public:
    // The sink captures this, so the object must stay at its address while installed. The sink it
    // replaces is kept for the destructor.
    LogCapture() {
        _previous = engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                // Lower levels are dropped, so lines.size() counts only reported problems and
                // ordinary messages can't upset the tests' exact counts.
                if (level >= engine::LogLevel::Warning) {
                    lines.push_back(message);
                }
            });
    }
    // Puts the former sink back before lines is destroyed. Captures that overlap must therefore
    // end in the reverse order of their making.
    ~LogCapture() { engine::setLogSink(_previous); }
    std::vector<std::string> lines;

private:
    engine::LogSink _previous;
};

// The map parser accepts only an object as root, so a single value is wrapped first: 2.5 is parsed
// as {"v":2.5} and read back from v.
Value memberOf(const std::string& json) {
    return brimwell::JsonUtils::parseValueMapFromJsonContent("{\"v\":" + json + "}")["v"];
}

TEST(JsonUtils, ConvertsEveryKindOfValue) {
    struct Case {
        const char* json;
        Value expected;
    };
    // Whole numbers are kept when they fit 32 bits, signed or unsigned. 2147483648 is 2^31, whose
    // bits read as signed give -2147483648, and 4294967295 has 32 one bits, which read as -1. One
    // more, 4294967296, gives null. The lowest int is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"null", Value()},
        {"true", Value(true)},
        {"false", Value(false)},
        {"\"x\"", Value("x")},
        {"\"\"", Value("")},
        {"2.5", Value(2.5)},
        {"1e3", Value(1000.0)}, // exponent: a real even when whole
        {"3.0", Value(3.0)},    // fraction: a real even when whole
        {"-7", Value(-7)},
        {"2147483647", Value(2147483647)},
        {"-2147483648", Value(-2147483647 - 1)},
        {"2147483648", Value(-2147483647 - 1)}, // unsigned 32 bits: low bits kept
        {"4294967295", Value(-1)},
        {"4294967296", Value()},            // needs 33 bits
        {"5000000000", Value()},            // five thousand million
        {"-2147483649", Value()},           // below the signed 32-bit range
        {"18446744073709551615", Value()},  // the widest 64-bit integer
        {"99999999999999999999", Value()},  // wider than 64 bits: still an integer
        {"-99999999999999999999", Value()}, // likewise below
        {"-0", Value(0)},
        {"1E2", Value(100.0)},
        {"[]", Value(ValueVector{})},
        {"{}", Value(ValueMap{})},
        {"{\"a\":1,\"a\":2}", Value(ValueMap{{"a", Value(2)}})}, // the later member wins
        {"[1, 2.5, \"x\", null, true]",
         Value(ValueVector{Value(1), Value(2.5), Value("x"), Value(), Value(true)})},
        {"{\"n\":{\"m\":[{\"k\":false}]}}",
         Value(ValueMap{
             {"n",
              Value(ValueMap{{"m", Value(ValueVector{Value(ValueMap{{"k", Value(false)}})})}})}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memberOf(c.json), c.expected) << c.json;
    }
}

TEST(JsonUtils, ParsesVectorsAndRejectsWrongRootsAndBrokenText) {
    // The expected vector stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(brimwell::JsonUtils::parseValueVectorFromJsonContent("[1, \"x\"]"),
              (ValueVector{Value(1), Value("x")}));

    struct Case {
        const char* text;
        bool asMap;
    };
    // Three sorts of bad input: text that is cut off or has something after the root, sound JSON
    // whose root is of the other kind, and 1e400, which is beyond the largest double (about
    // 1.8e308). {"a":1} is bad here only because a vector is asked for.
    const Case bad[] = {
        {"", true},     {"{\"a\":", true},  {"{\"a\":1} trailing", true}, {"[1,2]", true},
        {"42", true},   {"\"text\"", true}, {"{\"a\":1e400}", true},      {"{\"a\":1}", false},
        {"[1,", false}, {"null", false},
    };
    for (const Case& c : bad) {
        // A new capture for each case, so the count below belongs to this parse alone.
        LogCapture log;
        if (c.asMap) {
            EXPECT_TRUE(brimwell::JsonUtils::parseValueMapFromJsonContent(c.text).empty())
                << c.text;
        } else {
            EXPECT_TRUE(brimwell::JsonUtils::parseValueVectorFromJsonContent(c.text).empty())
                << c.text;
        }
        // Exactly one line: bad input is neither passed over in silence nor reported twice.
        EXPECT_EQ(log.lines.size(), 1u) << c.text;
    }
}

TEST(JsonUtils, ReadsAWholeFileAndFallsBackForMissingOrBrokenFiles) {
    platform_headless::HeadlessRunner runner;
    const std::string folder = runner.writableFolder();
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // parser opens the file.
    std::ofstream(folder + "good.json") << R"({"level": 12, "names": ["a", "b"]})";
    std::ofstream(folder + "broken.json") << R"({"level": 12, "names": ["a", )";
    // Opening the stream is enough to create a file of zero bytes, a different case from
    // missing.json, which is never created.
    std::ofstream(folder + "empty.json");

    EXPECT_EQ(
        brimwell::JsonUtils::parseValueMapFromJsonFile(folder + "good.json"),
        (ValueMap{{"level", Value(12)}, {"names", Value(ValueVector{Value("a"), Value("b")})}}));
    for (const char* name : {"broken.json", "empty.json", "missing.json"}) {
        LogCapture log;
        EXPECT_TRUE(brimwell::JsonUtils::parseValueMapFromJsonFile(folder + name).empty()) << name;
        // ASSERT rather than EXPECT, since the next line reads lines[0], which must exist.
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
    }
}

TEST(JsonUtils, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
    // nested(3) gives [[[]]]: sound JSON whose only difficulty is its depth.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    LogCapture log;
    // The deepest nesting allowed. The outer array holds one element, the next array, so size 1
    // tells a real result from the empty fallback.
    EXPECT_EQ(brimwell::JsonUtils::parseValueVectorFromJsonContent(nested(engine::kMaxJsonNesting))
                  .size(),
              1u);
    EXPECT_TRUE(log.lines.empty());
    // One level too many checks the exact limit; 200000 checks that the refusal comes before the
    // depth can use up the stack.
    for (const int depth : {engine::kMaxJsonNesting + 1, 200000}) {
        log.lines.clear();
        EXPECT_TRUE(brimwell::JsonUtils::parseValueVectorFromJsonContent(nested(depth)).empty());
        EXPECT_EQ(log.lines.size(), 1u) << depth;
    }
}

TEST(JsonUtils, MemberAccessGivesDefaultsForAbsentOrWrongKinds) {
    rapidjson::Document document;
    document.Parse(R"({"i":42,"big":5000000000,"r":2.5,"t":true,"one":1,"ttext":"true",
                       "s":"hello","n":null})");
    ASSERT_FALSE(document.HasParseError());
    LogCapture log;

    EXPECT_EQ(brimwell::JsonUtils::getIntMember("i", document), 42);
    EXPECT_EQ(brimwell::JsonUtils::getIntMember("missing", document), 0);
    // 5000000000 is a number but does not fit an int, so the default comes back instead of cut-off
    // bits.
    EXPECT_EQ(brimwell::JsonUtils::getIntMember("big", document), 0);
    EXPECT_EQ(brimwell::JsonUtils::getIntMember("s", document), 0);

    EXPECT_TRUE(brimwell::JsonUtils::getBoolMember("t", document));
    // Nothing is converted to a bool: neither the number 1 nor the string "true" counts as true.
    EXPECT_FALSE(brimwell::JsonUtils::getBoolMember("one", document));
    EXPECT_FALSE(brimwell::JsonUtils::getBoolMember("ttext", document));
    EXPECT_FALSE(brimwell::JsonUtils::getBoolMember("missing", document));

    EXPECT_DOUBLE_EQ(brimwell::JsonUtils::getDoubleMember("r", document), 2.5);
    // An integer is accepted where a double is asked for, but the reverse of this is not tested
    // here.
    EXPECT_DOUBLE_EQ(brimwell::JsonUtils::getDoubleMember("i", document), 42.0);
    EXPECT_DOUBLE_EQ(brimwell::JsonUtils::getDoubleMember("missing", document), 0.0);
    EXPECT_DOUBLE_EQ(brimwell::JsonUtils::getDoubleMember("s", document), 0.0);

    EXPECT_EQ(brimwell::JsonUtils::getStringMember("s", document), "hello");
    EXPECT_EQ(brimwell::JsonUtils::getStringMember("missing", document), "");
    EXPECT_EQ(brimwell::JsonUtils::getStringMember("n", document), "");

    // Only the wrong kinds were logged, not the absent members.
    EXPECT_EQ(log.lines.size(), 4u);

    rapidjson::Document array;
    array.Parse("[1]");
    // An array has no members to search, and RapidJSON's own member lookup requires an object, so
    // the root's kind has to be checked first.
    EXPECT_EQ(brimwell::JsonUtils::getIntMember("i", array), 0);
}

TEST(JsonUtils, AddedMembersReadBackAndOutliveTheirSourceTexts) {
    rapidjson::Document document; // a fresh document's root is null
    {
        std::string key = "name";
        std::string text = "Pellora";
        // The root is still null here, so this first call also has to turn it into an object; the
        // later calls add to that object.
        brimwell::JsonUtils::addMember(key, text, document);
        // Overwrites both texts before they are destroyed. Had the document kept pointers instead
        // of copies, the member would no longer read back as name and Pellora.
        key.assign(8, '#');
        text.assign(8, '#');
    }
    brimwell::JsonUtils::addMember("flag", true, document);
    brimwell::JsonUtils::addMember("count", 7, document);
    brimwell::JsonUtils::addMember("ratio", 0.25, document);
    // In C++ a string literal converts to bool more readily than to std::string, so this checks
    // that the text isn't stored as true.
    brimwell::JsonUtils::addMember("literal", "text", document);

    EXPECT_EQ(brimwell::JsonUtils::getStringMember("name", document), "Pellora");
    EXPECT_TRUE(brimwell::JsonUtils::getBoolMember("flag", document));
    EXPECT_EQ(brimwell::JsonUtils::getIntMember("count", document), 7);
    EXPECT_DOUBLE_EQ(brimwell::JsonUtils::getDoubleMember("ratio", document), 0.25);
    EXPECT_EQ(brimwell::JsonUtils::getStringMember("literal", document), "text");

    rapidjson::Document array;
    array.SetArray();
    LogCapture log;
    // A root that is neither null nor an object is left as it is: the member is dropped with one
    // logged line, and the array isn't replaced.
    brimwell::JsonUtils::addMember("x", 1, array);
    EXPECT_TRUE(array.IsArray());
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
