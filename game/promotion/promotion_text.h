// The two texts of the maker's promotion server, read by the rules both the feed and the panels
// use. Nothing here touches the stored settings: the callers decide what to keep.
//
//   PromotionText text = parsePromotionText("a=on|b=off|c=3|d=4|e=2|f=p0,p1,p2,p3|g=|h=q|i=");
//   ExitFeed feed = parseExitFeed("<ids>a,b,c,d</ids><img>u</img>");
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Fields by position, "|" between them, each "name=value" of which only the value counts.
struct PromotionText {
    bool switchA = false;
    bool switchB = false;
    // None where the field is not a decimal number that fits 32 bits: the stored value stays.
    std::optional<int> useCase, load, show;
    std::array<std::string, 4> appIds;  // the thumbnail strip's apps
    std::string thumbnailUrl;
    std::string promotedAppId;
    std::string promotionPictureUrl;
};

// "<ids>ID0,ID1,ID2,ID3</ids><img>URL</img>"
struct ExitFeed {
    std::array<std::string, 4> appIds;  // top left, top right, bottom left, bottom right
    std::string pictureUrl;
};

PromotionText parsePromotionText(std::string_view text);
ExitFeed parseExitFeed(std::string_view text);

// Leading blanks, a sign, then the digits up to the first other character. None when no digit
// follows, or when the number does not fit a 32-bit signed integer.
std::optional<int> parseFeedInteger(std::string_view text);

// A field's value: what follows its last "=" (the whole field when it has none).
std::string_view fieldValue(std::string_view field);
