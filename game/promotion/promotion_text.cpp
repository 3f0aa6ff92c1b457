/*
 * Splits the server's two texts into views of the caller's string, picks values by position and
 * copies them into the returned structs. Both parsers cut a bounded number of pieces, then bring
 * the list to a fixed length, so a short or empty text gives empty values instead of a read past
 * the end. No state is kept between calls.
 */
#include "promotion/promotion_text.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t kMostFields = 9;
constexpr size_t kMostPieces = 9;

// At most `most` pieces; the last keeps the rest of the text, separators and all.
std::vector<std::string_view> cut(std::string_view text, char separator, size_t most) {
    std::vector<std::string_view> pieces;
    // With most = 4, "a,b,c,d,e" gives "a", "b", "c" and "d,e"; an empty text still gives one
    // empty piece.
    while (pieces.size() + 1 < most) {
        size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view afterLast(std::string_view text, std::string_view mark) {
    size_t at = text.rfind(mark);
    return at == std::string_view::npos ? text : text.substr(at + mark.size());
}

}  // namespace

std::string_view fieldValue(std::string_view field) { return afterLast(field, "="); }

std::optional<int> parseFeedInteger(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
    int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // One past INT32_MAX may pass here because the sign is applied later: 2147483648 is valid
        // only after a minus. Stopping early also keeps a long run of digits from overflowing the
        // 64-bit value.
        if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int>(value);
}

PromotionText parsePromotionText(std::string_view text) {
    // The ninth field ends at the next "|" like the others: whatever a newer server puts after
    // it is ignored, rather than taking the picture's address's place.
    std::vector<std::string_view> fields = cut(text, '|', kMostFields + 1);
    // Drops the tenth piece, if any, and adds empty views for missing fields, which read as false,
    // none or an empty string.
    fields.resize(kMostFields);
    auto value = [&](size_t i) { return fieldValue(fields[i]); };

    PromotionText out;
    out.switchA = value(0) == "on";
    out.switchB = value(1) == "on";
    out.useCase = parseFeedInteger(value(2));
    out.load = parseFeedInteger(value(3));
    out.show = parseFeedInteger(value(4));
    std::vector<std::string_view> ids = cut(value(5), ',', out.appIds.size());
    for (size_t i = 0; i < ids.size(); ++i) out.appIds[i] = ids[i];
    out.thumbnailUrl = value(6);
    out.promotedAppId = value(7);
    out.promotionPictureUrl = value(8);
    return out;
}

ExitFeed parseExitFeed(std::string_view text) {
    std::vector<std::string_view> p = cut(text, ',', kMostPieces);
    p.resize(kMostPieces);
    ExitFeed out;
    out.appIds[0] = afterLast(p[0], "<ids>");
    out.appIds[1] = p[1];
    out.appIds[2] = p[2];

    // The fourth piece carries the last ID and the picture together: "d</ids><img>u</img>" gives
    // "d", then "u". Without "</ids>" the fourth ID stays empty, and without "</img>" the address
    // does.
    std::string_view last = p[3];
    size_t idsEnd = last.find("</ids>");
    if (idsEnd != std::string_view::npos) {
        out.appIds[3] = last.substr(0, idsEnd);
        last = afterLast(last, "</ids>");
    }
    last = afterLast(last, "<img>");
    size_t imgEnd = last.rfind("</img>");
    if (imgEnd != std::string_view::npos) {
        std::string_view before = last.substr(0, imgEnd);
        out.pictureUrl = afterLast(before, "</img>");
    }
    return out;
}
