// The one JSON reader and its converter to generic values: what they refuse, with one line,
// and the numbers they keep exact.
#include "engine/files/JsonReader.h"

#include "engine/files/JsonToValue.h"
#include "tests/engine/PlatformTestFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::LogCapture;

// nested(3) is [[[]]]: depth counts the arrays, the innermost empty one included.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A refused text must show in three ways: a false return, a null document, and one log line made
// of the source name, the reason and, after a semicolon, the caller's fallback text.
TEST(JsonReader, RefusesWhatIsNotJsonOrNestedTooDeepWithOneLineNamingTheSource) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"cut short", R"({"a": [1, )", "not JSON"},
        {"empty", "", "not JSON"},
        {"a number beyond a double", R"({"a": 1e400})", "not JSON"},
        {"one level too deep", nested(engine::kMaxJsonNesting + 1), "nested deeper than 512"},
        {"brackets nested 200,000 deep", "{\"a\": " + nested(200000) + "}",
         "nested deeper than 512"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        rapidjson::Document document;
        EXPECT_FALSE(engine::readJson(c.text, "boards.json", document, "the boards start empty"));
        EXPECT_TRUE(document.IsNull());
        ASSERT_EQ(log.lines.size(), 1u);
        const std::string& line = log.lines[0].message;
        // rfind from position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(line.rfind("boards.json: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(line.find("; the boards start empty"), std::string::npos) << line;
    }
    LogCapture log;
    rapidjson::Document document;
    // Exactly 512 levels pass without a log line; one level more, in the table above, is refused.
    EXPECT_TRUE(engine::readJson(nested(engine::kMaxJsonNesting), "deep.json", document));
    EXPECT_TRUE(log.lines.empty());
}

TEST(JsonReader, KeepsSixtyFourBitIntegersAndReadsWiderOnesAsNull) {
    rapidjson::Document document;
    ASSERT_TRUE(engine::readJson(
        R"({"time": 1767225600000, "wide": 99999999999999999999, "real": 1e2, "low": -3})", "t",
        document));
    EXPECT_TRUE(document["time"].IsInt64());
    EXPECT_EQ(document["time"].GetInt64(), 1767225600000);
    // 99999999999999999999 is above 2^64 - 1, about 1.8e19, and would fit a double only with a
    // loss of precision, so it reads as null. 1e2 is written as a real and stays a double.
    EXPECT_TRUE(document["wide"].IsNull());
    EXPECT_DOUBLE_EQ(document["real"].GetDouble(), 100.0);
    EXPECT_EQ(document["low"].GetInt(), -3);
}

// The document is built in memory and does not pass through readJson's depth check, so jsonToValue
// has to keep the limit by itself.
TEST(JsonToValue, AHandBuiltDocumentDeeperThanTheLimitIsCutOffWithOneLine) {
    rapidjson::Document document;
    rapidjson::Value* innermost = &document.SetArray();
    // The root array is level 1, so counting from 1 gives kMaxJsonNesting + 100 levels.
    for (int i = 1; i < engine::kMaxJsonNesting + 100; ++i) {
        innermost->PushBack(rapidjson::Value(rapidjson::kArrayType), document.GetAllocator());
        innermost = &(*innermost)[0];
    }
    LogCapture log;
    const engine::Value value = engine::jsonToValue(document);
    EXPECT_EQ(log.lines.size(), 1u);
    const engine::Value* level = &value;
    int levels = 0;
    // The value at the cut is null and not an empty vector, which is what ends this walk.
    while (level->getType() == engine::Value::Type::VECTOR) {
        ++levels;
        level = &level->asValueVector()[0];
    }
    EXPECT_TRUE(level->isNull());
    EXPECT_EQ(levels, engine::kMaxJsonNesting);
}

} // namespace
