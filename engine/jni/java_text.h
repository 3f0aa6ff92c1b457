// Text between the engine (UTF-8) and Java (UTF-16). JNI's own "UTF" calls speak a modified
// UTF-8 (NUL as two bytes, characters beyond the BMP as two three-byte halves) that would mangle
// both, so the bridge converts through UTF-16 itself. Malformed input becomes U+FFFD, one per
// offending unit, so that nothing the host or the game sends can make the bridge fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::jni {

namespace detail {

constexpr char32_t kReplacement = 0xFFFD;

inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Decodes one character at text[i], advancing i past it; a malformed sequence yields U+FFFD
// and advances by one byte only, so the next character is still read.
inline char32_t decodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        uint8_t next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = c >= kSmallest[length] && c <= 0x10FFFF && !isHighSurrogate(c) && !isLowSurrogate(c);
    if (!valid) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

}  // namespace detail

inline std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) detail::appendUtf16(out, detail::decodeUtf8(text, i));
    return out;
}

inline std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (detail::isHighSurrogate(c) && i + 1 < text.size() && detail::isLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (detail::isHighSurrogate(c) || detail::isLowSurrogate(c)) {
            c = detail::kReplacement;
        }
        detail::appendUtf8(out, c);
    }
    return out;
}

}  // namespace eng::jni
