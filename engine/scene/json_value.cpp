/*
 * Turns JSON text into a tree of values by recursive descent. One cursor runs through the text:
 * each parsing method starts with it on the first character of its construct (an escape just past
 * the backslash) and on success leaves it just behind. The first failure records its message and
 * position, and false then travels up through the callers until the document parser returns
 * nothing. A half-filled value is dropped with it.
 */
#include "json_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace eng::json {

// The factories set the type and its one payload; the other payloads keep their defaults, so
// asNumber() on a boolean gives 0 rather than failing.
Value Value::makeBool(bool b) {
    Value v;
    v.type_ = Type::Bool;
    v.bool_ = b;
    return v;
}

Value Value::makeNumber(double n) {
    Value v;
    v.type_ = Type::Number;
    v.number_ = n;
    return v;
}

Value Value::makeString(std::string s) {
    Value v;
    v.type_ = Type::String;
    v.string_ = std::move(s);
    return v;
}

Value Value::makeArray() {
    Value v;
    v.type_ = Type::Array;
    return v;
}

Value Value::makeObject() {
    Value v;
    v.type_ = Type::Object;
    return v;
}

// Searches in order of insertion. The pointer leads into the member list, so adding a member
// afterwards can invalidate it.
const Value* Value::find(std::string_view key) const {
    for (const auto& [k, v] : members_)
        if (k == key) return &v;
    return nullptr;
}

void Value::set(std::string key, Value v) {
    for (auto& [k, existing] : members_) {
        if (k == key) {
            existing = std::move(v);
            return;
        }
    }
    members_.emplace_back(std::move(key), std::move(v));
}

namespace {

// Serves one parse only: the cursor is never rewound to the start, and the text, error and limits
// are borrowed from the caller.
class Parser {
public:
    Parser(std::string_view text, ParseError& error, const ParseLimits& limits)
        : text_(text), error_(error), limits_(limits) {}

    std::optional<Value> parseDocument() {
        if (text_.size() > limits_.maxBytes) return fail("text too large");
        // A byte-order mark is tolerated: some editors write one.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        skipSpace();
        Value v;
        // The outermost value has depth 0; arrays and objects pass depth + 1 to what they hold.
        if (!parseValue(v, 0)) return std::nullopt;
        skipSpace();
        // Without this check, input such as "{} x" would pass as an empty object.
        if (pos_ != text_.size()) return fail("unexpected text after the value");
        return v;
    }

private:
    std::nullopt_t fail(const char* message) {
        error_.message = message;
        error_.offset = pos_;
        error_.line = 1;
        error_.column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++error_.line;
                error_.column = 1;
            } else {
                ++error_.column;
            }
        }
        return std::nullopt;
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Returning NUL at the end lets callers compare the next character without a bounds check. A
    // real NUL in the text looks the same, which is why parseValue() asks atEnd() before choosing
    // its message.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    bool parseValue(Value& out, int depth) {
        // Bounds the recursion, and so the stack used. With a limit of 256, a value at depth 256
        // is still read and one at 257 is refused.
        if (depth > limits_.maxDepth) return (fail("nested too deeply"), false);
        switch (peek()) {
            case '{': return parseObject(out, depth);
            case '[': return parseArray(out, depth);
            case '"': {
                std::string s;
                if (!parseString(s)) return false;
                out = Value::makeString(std::move(s));
                return true;
            }
            case 't': return parseWord("true", Value::makeBool(true), out);
            case 'f': return parseWord("false", Value::makeBool(false), out);
            case 'n': return parseWord("null", Value(), out);
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parseNumber(out);
                return (fail(atEnd() ? "unexpected end of text" : "unexpected character"), false);
        }
    }

    bool parseWord(std::string_view word, Value value, Value& out) {
        // substr() shortens itself at the end of the text, so a cut-off "tru" simply compares
        // unequal. What follows the word is left to the caller: "truex" yields true, then fails at
        // the "x".
        if (text_.substr(pos_, word.size()) != word) return (fail("unknown word"), false);
        pos_ += word.size();
        out = std::move(value);
        return true;
    }

    bool parseObject(Value& out, int depth) {
        out = Value::makeObject();
        ++pos_;  // '{'
        skipSpace();
        // The empty object is handled before the loop, because each pass of the loop demands a
        // member.
        if (peek() == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (peek() != '"') return (fail("expected a member name"), false);
            std::string key;
            if (!parseString(key)) return false;
            skipSpace();
            if (peek() != ':') return (fail("expected ':'"), false);
            ++pos_;
            skipSpace();
            Value v;
            if (!parseValue(v, depth + 1)) return false;
            out.set(std::move(key), std::move(v));
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                // The next pass insists on a quote, so a trailing comma as in {"a":1,} fails with
                // "expected a member name".
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return true;
            }
            return (fail("expected ',' or '}'"), false);
        }
    }

    bool parseArray(Value& out, int depth) {
        out = Value::makeArray();
        ++pos_;  // '['
        skipSpace();
        if (peek() == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            skipSpace();
            Value v;
            if (!parseValue(v, depth + 1)) return false;
            out.append(std::move(v));
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                // After a comma a value must follow: [1,] fails at the bracket as an unexpected
                // character.
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            return (fail("expected ',' or ']'"), false);
        }
    }

    // The length is checked first, so the four reads stay inside the text. The cursor moves only
    // on success, which makes an error point at the first digit. "00e9" builds up 0, 0, 14 and
    // then 14 * 16 + 9 = 233.
    bool parseHex4(uint32_t& out) {
        if (text_.size() - pos_ < 4) return (fail("short \\u escape"), false);
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_ + i];
            uint32_t d;
            if (c >= '0' && c <= '9') d = uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f') d = uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = uint32_t(c - 'A' + 10);
            else return (fail("bad \\u escape"), false);
            out = out * 16 + d;
        }
        pos_ += 4;
        return true;
    }

    // The leading byte tells the length and each later byte carries six bits. U+20AC takes three
    // bytes: E2, 82, AC. Four bytes are enough for the largest code point a surrogate pair can
    // give, 0x10FFFF.
    static void appendUtf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) {
            s += char(cp);
        } else if (cp < 0x800) {
            s += char(0xC0 | (cp >> 6));
            s += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += char(0xE0 | (cp >> 12));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        } else {
            s += char(0xF0 | (cp >> 18));
            s += char(0x80 | ((cp >> 12) & 0x3F));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        }
    }

    bool parseEscape(std::string& s) {
        char c = peek();
        ++pos_;
        switch (c) {
            case '"': s += '"'; return true;
            case '\\': s += '\\'; return true;
            case '/': s += '/'; return true;
            case 'b': s += '\b'; return true;
            case 'f': s += '\f'; return true;
            case 'n': s += '\n'; return true;
            case 'r': s += '\r'; return true;
            case 't': s += '\t'; return true;
            case 'u': break;
            // Steps back so that the error points at the character after the backslash, or at the
            // end of the text when nothing follows.
            default: --pos_; return (fail("unknown escape"), false);
        }
        uint32_t cp;
        if (!parseHex4(cp)) return false;
        // A low surrogate is valid only as the second half of a pair, and that half is consumed
        // below, so one met here has no partner.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return (fail("lone low surrogate"), false);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return (fail("high surrogate without its pair"), false);
            pos_ += 2;
            uint32_t low;
            if (!parseHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return (fail("high surrogate without its pair"), false);
            // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(s, cp);
        return true;
    }

    bool parseString(std::string& s) {
        ++pos_;  // opening quote
        for (;;) {
            if (atEnd()) return (fail("unterminated string"), false);
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            // The cast matters where char is signed: the bytes of non-ASCII characters would be
            // negative there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) return (fail("control character in string"), false);
            ++pos_;
            if (c == '\\') {
                if (!parseEscape(s)) return false;
            } else {
                s += c;
            }
        }
    }

    // The JSON grammar is checked by hand before converting, because from_chars also accepts forms
    // that JSON forbids, such as "inf" or ".5".
    bool parseNumber(Value& out) {
        size_t start = pos_;
        auto digits = [&] {
            size_t from = pos_;
            while (!atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (peek() == '-') ++pos_;
        // A leading zero stands alone. In "012" the number ends after the 0 and the caller then
        // refuses the "1".
        if (peek() == '0') {
            ++pos_;
        } else if (!digits()) {
            return (fail("bad number"), false);
        }
        if (peek() == '.') {
            ++pos_;
            if (!digits()) return (fail("bad number"), false);
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digits()) return (fail("bad number"), false);
        }
        double n = 0.0;
        auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, n);
        if (ec == std::errc::result_out_of_range) {
            // from_chars leaves the value alone then; strtod tells an underflow (as good as
            // zero) from an overflow.
            std::string copy(text_.substr(start, pos_ - start));
            n = std::strtod(copy.c_str(), nullptr);
            // 1e-400 comes back as zero or next to it and is kept; 1e400 comes back infinite and
            // is refused. The cursor returns to the start of the number so that the error points
            // there.
            if (!std::isfinite(n) || std::fabs(n) >= 1.0) {
                pos_ = start;
                return (fail("number out of range"), false);
            }
        } else if (ec != std::errc() || end != text_.data() + pos_ || !std::isfinite(n)) {
            pos_ = start;
            return (fail("number out of range"), false);
        }
        out = Value::makeNumber(n);
        return true;
    }

    std::string_view text_;
    ParseError& error_;
    const ParseLimits& limits_;
    size_t pos_ = 0;
};

}  // namespace

// The error is written only on failure; after a success it still holds whatever the caller had in
// it.
std::optional<Value> parse(std::string_view text, ParseError& error, const ParseLimits& limits) {
    return Parser(text, error, limits).parseDocument();
}

}  // namespace eng::json
