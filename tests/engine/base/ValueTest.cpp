/*
 * Pins down how a Value converts between kinds, compares, copies, moves and prints. Reading one as
 * a kind it does not hold gives a neutral result, such as zero, false or an empty container,
 * instead of failing, so callers that need to tell the difference have to look at the type.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(Value, ScalarConversions) {
    // Text converts through its leading number, so "7 eggs" gives 7 and "abc" gives 0, while
    // "TRUE" and "false" act as 1 and 0. Reals lose their fraction, and those outside the int
    // range stop at its limits. Containers give false, 0 and empty text even when they have
    // contents.
    const struct {
        const char* what;
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    } cases[] = {
        {"null", Value(), false, 0, 0.0, ""},
        {"true", Value(true), true, 1, 1.0, "true"},
        {"negative int", Value(-12), true, -12, -12.0, "-12"},
        {"zero int", Value(0), false, 0, 0.0, "0"},
        {"real cut towards zero", Value(-2.75), true, -2, -2.75, "-2.75"},
        {"real shortest text", Value(0.1), true, 0, 0.1, "0.1"},
        {"real beyond int", Value(1e12), true, std::numeric_limits<int>::max(), 1e12, "1e+12"},
        {"real below int", Value(-1e12), true, std::numeric_limits<int>::min(), -1e12, "-1e+12"},
        {"text number", Value("12"), true, 12, 12.0, "12"},
        {"text real with blanks", Value(" +2.5\n"), true, 2, 2.5, " +2.5\n"},
        {"text true", Value("TRUE"), true, 1, 1.0, "TRUE"},
        {"text false", Value("false"), false, 0, 0.0, "false"},
        {"text zero", Value("0"), false, 0, 0.0, "0"},
        {"text no number", Value("abc"), false, 0, 0.0, "abc"},
        {"text leading number", Value("7 eggs"), true, 7, 7.0, "7 eggs"},
        {"empty text", Value(""), false, 0, 0.0, ""},
        {"list", Value(ValueVector{Value(1)}), false, 0, 0.0, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), false, 0, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    // Kept out of the table because NaN never compares equal to itself, so the asDouble check
    // could not pass.
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).asInt(), 0);
    // Exact comparison works here: widening a float to double and narrowing it back loses nothing.
    EXPECT_EQ(Value(0.1f).asFloat(), 0.1f);
}

TEST(Value, ContainersAndKinds) {
    const Value list(ValueVector{Value(1), Value("x")});
    EXPECT_EQ(list.getType(), Value::Type::VECTOR);
    EXPECT_EQ(list.asValueVector().size(), 2u);
    EXPECT_TRUE(list.asValueMap().empty());
    EXPECT_TRUE(Value(3).asValueVector().empty());
    EXPECT_TRUE(Value().isNull());
    EXPECT_TRUE(Value::Null.isNull());
}

TEST(Value, EqualityComparesKindAndContents) {
    EXPECT_EQ(Value(ValueMap{{"a", Value(ValueVector{Value(1), Value()})}}),
              Value(ValueMap{{"a", Value(ValueVector{Value(1), Value()})}}));
    // Both convert to the same number, yet an int and a real are different kinds and so unequal.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_NE(Value(ValueVector{Value(1)}), Value(ValueVector{Value(2)}));
    EXPECT_EQ(Value(), Value());
}

TEST(Value, CopiesAreIndependentAndSelfNestedAssignmentIsSafe) {
    Value original(ValueMap{{"inner", Value(ValueVector{Value("deep")})}});
    Value copy = original;
    copy = Value(5);
    EXPECT_EQ(original.asValueMap().at("inner").asValueVector().at(0), Value("deep"));

    // Assigning a value its own child must not read freed memory.
    Value nested = original;
    // The right side lives inside the map that this assignment discards, so its contents have to
    // be secured before the old map goes.
    nested = nested.asValueMap().at("inner");
    EXPECT_EQ(nested, Value(ValueVector{Value("deep")}));

    Value from(std::move(original));
    EXPECT_TRUE(original.isNull()); // a moved-from value is null
    EXPECT_EQ(from.getType(), Value::Type::MAP);
}

TEST(Value, DescriptionShowsTheStructure) {
    const Value value(ValueMap{{"a", Value(ValueVector{Value(1), Value("x\"y")})}, {"b", Value()}});
    // Each level indents by two spaces and a quote inside text is escaped. A null prints as null
    // here, although asString gives empty text for it.
    EXPECT_EQ(value.getDescription(),
              "{\n  \"a\": [\n    1,\n    \"x\\\"y\"\n  ],\n  \"b\": null\n}");
}

} // namespace
