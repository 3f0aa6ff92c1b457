/*
 * Compares the UTF-8 and UTF-16 converters with tables of expected strings. Well-formed text must
 * convert exactly in both directions, while malformed input must turn into U+FFFD without stopping
 * the conversion of what follows.
 */
#include "engine/jni/java_text.h"

#include <gtest/gtest.h>

namespace {

using eng::jni::utf16FromUtf8;
using eng::jni::utf8FromUtf16;

TEST(JavaText, RoundTripsEveryKindOfCharacter) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII JSON", R"({"calling_method_name":"showAd"})", uR"({"calling_method_name":"showAd"})"},
        {"two-byte", "Gr\xC3\xBC\xC3\x9F" "e", u"Gr\u00FC\u00DFe"},
        {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
        {"beyond the BMP", "\xF0\x9F\x8C\xB8", u"\U0001F338"},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"largest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.what;
    }
}

TEST(JavaText, MalformedUtf8BecomesReplacementAndReadingGoesOn) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    // The expected count is one U+FFFD per rejected byte: the truncated E2 82 gives two and the
    // surrogate ED A0 80 gives three. In E2 followed by x, the x is not swallowed with the broken
    // lead.
    const Case cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"broken in the middle", "\xE2x", u"\uFFFDx"},
        {"overlong NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF" "a", u"\uFFFDa"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.what;
}

TEST(JavaText, LoneSurrogatesBecomeReplacement) {
    // These three bytes are U+FFFD in UTF-8.
    const char* replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(utf8FromUtf16(std::u16string(1, char16_t(0xD83C)) + u"x"), std::string(replacement) + "x");
    EXPECT_EQ(utf8FromUtf16(std::u16string(1, char16_t(0xDF38))), replacement);
    // Both halves are present but the low one comes first, so they must not be joined into a pair
    // and two replacements come out.
    EXPECT_EQ(utf8FromUtf16(std::u16string{char16_t(0xDF38), char16_t(0xD83C)}),
              std::string(replacement) + replacement);
}

}  // namespace
