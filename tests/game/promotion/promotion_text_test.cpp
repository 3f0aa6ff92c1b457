/*
 * Pins down how the two feed texts are read, with tables of input and expected result.
 * parsePromotionText splits at bars and goes by position, parseExitFeed looks for tags and commas,
 * and parseFeedInteger turns number fields into an optional value. Malformed text is an ordinary
 * input here: what cannot be read comes out as an empty string, a switch that is off or no number.
 */
#include "promotion/promotion_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(FeedInteger, ReadsLikeTheServerMeansAndRefusesWhatIsNoNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Leading blanks and one sign are accepted, then digits up to the first other character. The
    // lowest value is written as a subtraction because 2147483648 does not fit an int before the
    // minus is applied.
    const Case cases[] = {
        {"3", 3},
        {"  4", 4},
        {"\t+2", 2},
        {"-7", -7},
        {"12abc", 12},            // reading stops at the first other character
        {"0005", 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},   // does not fit 32 bits
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"+", std::nullopt},
        {"- 3", std::nullopt},          // a blank after the sign: no number begins there
        {"x3", std::nullopt},
    };
    // The comparison is with an optional, so a refused text differs from a text that reads as 0.
    for (const Case& c : cases) EXPECT_EQ(parseFeedInteger(c.text), c.value) << '"' << c.text << '"';
}

// The letters before the equals signs play no part; the place between the bars decides which
// member a value goes to.
TEST(PromotionTextParse, NineFieldsByPosition) {
    PromotionText t = parsePromotionText("a=on|b=off|c=3|d=4|e=2|f=p0,p1,p2,p3|g=|h=q|i=");
    EXPECT_TRUE(t.switchA);
    EXPECT_FALSE(t.switchB);
    EXPECT_EQ(t.useCase, 3);
    EXPECT_EQ(t.load, 4);
    EXPECT_EQ(t.show, 2);
    // The parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    EXPECT_EQ(t.appIds, (std::array<std::string, 4>{"p0", "p1", "p2", "p3"}));
    EXPECT_EQ(t.thumbnailUrl, "");
    EXPECT_EQ(t.promotedAppId, "q");
    EXPECT_EQ(t.promotionPictureUrl, "");
}

TEST(PromotionTextParse, EdgeCases) {
    struct Case {
        const char* what;
        std::string text;
        bool switchA, switchB;
        std::optional<int> useCase;
        std::string fourthId, promoted, picture;
    };
    // In "x=y=on|b|c=d=5" the fields become "on", "b" and "5": the first switch is on, the second
    // off, the use case 5. 4294967296 is 2 to the power of 32, which a reader that wrapped round
    // would turn into 0 instead of no number.
    const Case cases[] = {
        {"empty text", "", false, false, std::nullopt, "", "", ""},
        {"no separator at all", "on", true, false, std::nullopt, "", "", ""},
        {"a field without = is its own value", "on|on|7", true, true, 7, "", "", ""},
        {"only the part after the last = counts", "x=y=on|b|c=d=5", true, false, 5, "", "", ""},
        {"fewer fields than nine", "on|off|1|2|3|a,b", true, false, 1, "", "", ""},
        {"the fourth id keeps the rest of its field", "|||||a,b,c,d,e,f", false, false, std::nullopt,
         "d,e,f", "", ""},
        {"fields past the ninth are ignored", "on|on|1|1|1|a,b,c,d|t|q|p=http://x/a.png|j=k|l", true, true, 1,
         "d", "q", "http://x/a.png"},
        {"a million bars", "on|on|1|1|1|a,b,c,d|t|q|" + std::string(1000000, '|'), true, true, 1, "d", "q", ""},
        {"signs and blanks in a number", "|| -3", false, false, -3, "", "", ""},
        {"a number that does not fit is none", "||4294967296", false, false, std::nullopt, "", "", ""},
        {"switches are \"on\" exactly", "ON|on |1", false, false, 1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PromotionText t = parsePromotionText(c.text);
        EXPECT_EQ(t.switchA, c.switchA);
        EXPECT_EQ(t.switchB, c.switchB);
        EXPECT_EQ(t.useCase, c.useCase);
        // The fourth id is where a wrong count shows: with "a,b" it stays empty, with six ids it
        // takes "d,e,f".
        EXPECT_EQ(t.appIds[3], c.fourthId);
        EXPECT_EQ(t.promotedAppId, c.promoted);
        EXPECT_EQ(t.promotionPictureUrl, c.picture);
    }
}

TEST(ExitFeedParse, RulesInTheirOrder) {
    struct Case {
        const char* what;
        const char* text;
        std::array<std::string, 4> ids;
        std::string url;
    };
    // The results fit a cut at the commas first, with the tags then sought inside the pieces. For
    // "a,b,c,d</ids><img>u,v</img>" the fourth piece is "d</ids><img>u": its id is d, but no
    // closing tag follows the address, so the address is empty. Without any comma the first id
    // swallows all the rest and the others stay empty.
    const Case cases[] = {
        {"the well-formed feed", "<ids>a,b,c,d</ids><img>u</img>", {"a", "b", "c", "d"}, "u"},
        {"empty text", "", {"", "", "", ""}, ""},
        {"no <ids>: the first piece whole", "a,b,c,d</ids><img>u</img>", {"a", "b", "c", "d"}, "u"},
        {"no </ids>: the fourth id is empty", "<ids>a,b,c,d<img>u</img>", {"a", "b", "c", ""}, "u"},
        {"no </img>: no address", "<ids>a,b,c,d</ids><img>u", {"a", "b", "c", "d"}, ""},
        {"no <img>: all after </ids> up to </img>", "<ids>a,b,c,d</ids>u</img>", {"a", "b", "c", "d"}, "u"},
        {"missing separators", "<ids>abcd</ids><img>u</img>", {"abcd</ids><img>u</img>", "", "", ""}, ""},
        {"the last <ids> and <img> count", "<ids>x<ids>a,b,c,d</ids><img>v<img>u</img>",
         {"a", "b", "c", "d"}, "u"},
        {"the address between the last two </img>", "<ids>a,b,c,d</ids><img>v</img>u</img>",
         {"a", "b", "c", "d"}, "u"},
        {"pieces past the ninth are ignored", "<ids>a,b,c,d</ids><img>u</img>,5,6,7,8,9,10",
         {"a", "b", "c", "d"}, "u"},
        {"a comma in the address cuts it", "<ids>a,b,c,d</ids><img>u,v</img>", {"a", "b", "c", "d"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExitFeed f = parseExitFeed(c.text);
        EXPECT_EQ(f.appIds, c.ids);
        EXPECT_EQ(f.pictureUrl, c.url);
    }
}

}  // namespace
