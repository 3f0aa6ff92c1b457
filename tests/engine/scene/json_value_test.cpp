/*
 * Feeds short literal texts to parse and checks either the Value tree it returns or the ParseError
 * it fills in. Accepted texts are walked with find and items. Refused ones are held to an exact
 * line and column or an exact message, so moving the point where the parser notices a mistake
 * breaks these tests.
 */
#include "engine/scene/json_value.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::json {
namespace {

TEST(JsonValue, ReadsEveryKindOfValue) {
    ParseError error;
    // The raw string hands the backslashes to the parser undecoded, so the parser does the
    // unescaping, not the compiler.
    auto v = parse(R"( {"a": [1, -2.5e2, 0], "b": {"t": true, "f": false, "n": null}, "s": "x\"\\\/\n\t"} )", error);
    ASSERT_TRUE(v) << error.message;
    ASSERT_TRUE(v->isObject());
    const Value* a = v->find("a");
    ASSERT_TRUE(a && a->isArray());
    ASSERT_EQ(a->items().size(), 3u);
    EXPECT_EQ(a->items()[1].asNumber(), -250.0);
    const Value* b = v->find("b");
    EXPECT_TRUE(b->find("t")->asBool());
    EXPECT_FALSE(b->find("f")->asBool());
    EXPECT_TRUE(b->find("n")->isNull());
    EXPECT_EQ(v->find("s")->asString(), "x\"\\/\n\t");
    EXPECT_EQ(v->find("missing"), nullptr);
}

TEST(JsonValue, DecodesUnicodeEscapesAndSurrogatePairs) {
    ParseError error;
    // The pair D83D DE00 must join into one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600,
    // which takes four UTF-8 bytes.
    auto v = parse(R"(["\u00EB", "\u20ac", "\uD83D\uDE00", "caf\u00e9"])", error);
    ASSERT_TRUE(v) << error.message;
    EXPECT_EQ(v->items()[0].asString(), "\xC3\xAB");
    EXPECT_EQ(v->items()[1].asString(), "\xE2\x82\xAC");
    EXPECT_EQ(v->items()[2].asString(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(v->items()[3].asString(), "caf\xC3\xA9");
}

TEST(JsonValue, ARepeatedKeyKeepsTheLastValue) {
    ParseError error;
    auto v = parse(R"({"k": 1, "k": 2})", error);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->members().size(), 1u);
    EXPECT_EQ(v->find("k")->asNumber(), 2.0);
}

TEST(JsonValue, RejectsMalformedTextNamingWhere) {
    struct Case {
        const char* text;
        int line, column;
    };
    // Columns count from 1. Text that ends early is reported just past its last character: "[1, 2"
    // has five, so column 6. A misspelt word or an overflowing number is reported at its start, a
    // bad escape at the letter after the backslash.
    const Case cases[] = {
        {"", 1, 1},
        {"{\"a\": 1,}", 1, 9},
        {"[1 2]", 1, 4},
        {"{\n  \"a\": tru\n}", 2, 8},
        {"\"unterminated", 1, 14},
        {"\"bad \\q escape\"", 1, 7},
        {"\"\\uD800 alone\"", 1, 8},
        {"\"\\uDC00\"", 1, 8},
        {"01", 1, 2},
        {"1.", 1, 3},
        {"-", 1, 2},
        {"1e999", 1, 1},
        {"\"tab\tinside\"", 1, 5},
        {"{} extra", 1, 4},
        {"[1, 2", 1, 6},
    };
    for (const Case& c : cases) {
        ParseError error;
        EXPECT_FALSE(parse(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text << ": " << error.message;
        EXPECT_EQ(error.column, c.column) << c.text << ": " << error.message;
        EXPECT_FALSE(error.message.empty());
    }
}

TEST(JsonValue, LimitsDepthAndSize) {
    ParseLimits limits;
    limits.maxDepth = 8;
    ParseError error;
    EXPECT_TRUE(parse(std::string(8, '[') + std::string(8, ']'), error, limits));
    EXPECT_FALSE(parse(std::string(10, '[') + std::string(10, ']'), error, limits));
    EXPECT_EQ(error.message, "nested too deeply");

    // The default depth keeps a hostile file from exhausting the stack.
    EXPECT_FALSE(parse(std::string(100000, '['), error));

    // The text is six bytes long and nests once, so the size limit refuses it, not the depth
    // limit.
    limits.maxBytes = 4;
    EXPECT_FALSE(parse("[1, 2]", error, limits));
    EXPECT_EQ(error.message, "text too large");
}

TEST(JsonValue, TakesTinyNumbersAsZeroAndToleratesAByteOrderMark) {
    ParseError error;
    // 1e-400 is below the smallest double and becomes zero, whereas the overflowing 1e999 above is
    // an error.
    auto v = parse("\xEF\xBB\xBF[1e-400, 12.5]", error);
    ASSERT_TRUE(v) << error.message;
    EXPECT_EQ(v->items()[0].asNumber(), 0.0);
    EXPECT_EQ(v->items()[1].asNumber(), 12.5);
}

}  // namespace
}  // namespace eng::json
