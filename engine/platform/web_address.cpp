/*
 * Decides whether a link is a web address and escapes text for use inside one, byte by byte,
 * whatever the text's encoding.
 */
#include "engine/platform/web_address.h"

#include <cctype>
#include <cstdio>

namespace eng {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool startsEscape(std::string_view text, size_t i) {
    // A cut-off escape does not count: "%2" at the end of the text comes out as "%252".
    return text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
           std::isxdigit(static_cast<unsigned char>(text[i + 2]));
}

}  // namespace

bool isWebAddress(std::string_view url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

std::string percentEncoded(std::string_view text, std::string_view keep, bool keepEscapes) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (isUnreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos ||
            (keepEscapes && startsEscape(text, i))) {
            // For a kept escape this copies only the percent sign; its two digits pass as
            // unreserved in the next rounds.
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace eng
