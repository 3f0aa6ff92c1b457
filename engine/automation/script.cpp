/*
 * Turns script text into a list of commands and a list of errors; nothing is run here. parse()
 * cuts the text into lines, strips comments and blanks, and hands what is left to parseLine(),
 * which picks a parser from one of two tables by the first word, or by the second after "expect".
 * That parser reads its arguments from the same Cursor, fills the Command and returns an empty
 * string, or the reason the line is wrong. A bad line does not end the parse, so one pass gathers
 * the errors of the whole script.
 */
#include "script.h"

#include <charconv>
#include <cmath>
#include <map>

namespace eng::script {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The '\r' is dropped at the end only, which lets a file with CRLF line ends parse like one with
// LF. A string of nothing but blanks comes back empty.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && (isBlank(s[e - 1]) || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// There is no quoting, so a value cannot hold a blank followed by '#': "set title string a #b"
// stores "a".
std::string stripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

// Reads words off the front of a line; rest() is everything not yet read.
class Cursor {
public:
    explicit Cursor(std::string text) : text_(std::move(text)) {}
    // Returns an empty string once the text is used up; the parsers read that as a missing
    // argument.
    std::string word() {
        skipBlanks();
        size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // Blanks inside the text survive, and trailing ones are already gone because parse() trims the
    // line before it builds the Cursor.
    std::string rest() {
        skipBlanks();
        std::string r = text_.substr(pos_);
        pos_ = text_.size();
        return r;
    }
    std::vector<std::string> words() {
        std::vector<std::string> all;
        for (std::string w = word(); !w.empty(); w = word()) all.push_back(w);
        return all;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }
    std::string text_;
    size_t pos_ = 0;
};

// The whole text must be the number: ptr == end refuses "5s", and the isfinite test refuses "inf"
// and "nan", which from_chars accepts. On failure out may already hold the refused number, as "-1"
// leaves -1 there, so callers must go by the return value.
bool parseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0 &&
           out <= kMaxSeconds;
}

// The cast to int keeps the decimals out of the message, as to_string of a double would print six
// of them.
std::string secondsRange() { return "a number of seconds from 0 to " + std::to_string(int(kMaxSeconds)); }

// Takes a minus sign but no plus sign and no blanks. A number too big for an int is refused too,
// and out then keeps its old value. Callers check any narrower range themselves.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// The body of one command; a non-empty return value is the reason the line does not parse.
using LineParser = std::string (*)(Cursor&, Command&);

std::string parseWait(Cursor& in, Command& c) {
    if (!parseSeconds(in.rest(), c.seconds)) return "wait takes " + secondsRange();
    return {};
}

// Takes a trailing "KEYWORD S" off the value, if its last two words are that; found says whether
// they were. A value made of nothing else is left empty.
std::string takeTrailingSeconds(std::string& value, const std::string& keyword, double& seconds, bool& found) {
    found = false;
    // With keyword "within", the value "Level 1 within 5" splits at its last blank into "Level 1
    // within" and "5"; the last word of the head is the keyword, so the value becomes "Level 1"
    // and seconds 5.
    size_t secondsAt = value.find_last_of(" \t");
    // A single word cannot hold both keyword and number, so it stays the value: "until scene
    // within" waits for the value "within".
    if (secondsAt == std::string::npos) return {};
    std::string head = trim(value.substr(0, secondsAt));
    size_t keywordAt = head.find_last_of(" \t");
    keywordAt = keywordAt == std::string::npos ? 0 : keywordAt + 1;
    if (head.substr(keywordAt) != keyword) return {};
    // Once the keyword stands second to last, what follows has to be a valid time; "a within b" is
    // an error and is not read as a value of three words.
    if (!parseSeconds(value.substr(secondsAt + 1), seconds)) return keyword + " takes " + secondsRange();
    value = trim(head.substr(0, keywordAt));
    found = true;
    return {};
}

// KIND [VALUE] [KEYWORD S], the trailing part taken off before VALUE; an empty keyword allows none.
std::string parseEventPattern(Cursor& in, Command& c, const std::string& command, const std::string& keyword,
                              bool& found) {
    found = false;
    c.kind = in.word();
    if (c.kind.empty()) return command + " needs an event kind";
    std::string value = in.rest();
    if (!keyword.empty()) {
        std::string error = takeTrailingSeconds(value, keyword, c.seconds, found);
        if (!error.empty()) return error;
        // Catches "until within 5". There the keyword was read as the kind, and the lone "5" left
        // over is too short for takeTrailingSeconds() to object to.
        if (c.kind == keyword) return command + " needs an event kind before " + keyword;
    }
    c.value = value;
    // Without a value the driver matches on the kind alone.
    c.hasValue = !value.empty();
    return {};
}

std::string parseUntil(Cursor& in, Command& c) {
    bool found = false;
    std::string error = parseEventPattern(in, c, "until", "within", found);
    // A new Command has 0 seconds, which would make the driver give up before running a frame. An
    // explicit "within 0" does keep its 0.
    if (!found) c.seconds = kDefaultUntilSeconds;
    return error;
}

std::string parseTouch(Cursor& in, Command& c) {
    std::string t = in.rest();
    if (!parseTarget(t, c.target)) return "not a target: \"" + t + "\" (X,Y or @NAME/...)";
    return {};
}

// The line is split at blanks here, so a target cannot contain one, whereas parseTouch() hands the
// whole rest of the line to parseTarget().
std::string parseTwoTargets(Cursor& in, Command& c, bool movesRequired) {
    std::vector<std::string> w = in.words();
    const char* usage = movesRequired ? "rub takes T1 T2 N" : "drag takes T1 T2 [N]";
    if (w.size() < 2 || w.size() > 3 || (movesRequired && w.size() != 3)) return usage;
    if (!parseTarget(w[0], c.target)) return "not a target: \"" + w[0] + "\"";
    if (!parseTarget(w[1], c.target2)) return "not a target: \"" + w[1] + "\"";
    // The default stands unless a third word overwrites it. A count below 1 is refused because the
    // driver's loop would then send none of its moves.
    c.count = kDefaultDragMoves;
    if (w.size() == 3 && (!parseInt(w[2], c.count) || c.count < 1))
        return "the number of moves must be a whole number above 0, not \"" + w[2] + "\"";
    return {};
}

std::string parseDrag(Cursor& in, Command& c) { return parseTwoTargets(in, c, false); }
std::string parseRub(Cursor& in, Command& c) { return parseTwoTargets(in, c, true); }

std::string parseKey(Cursor& in, Command&) {
    if (in.rest() != "back") return "the only key is back";
    return {};
}

// "fullscreen" toggles it as F11 does; "size WxH" and "move X,Y" are in screen pixels.
std::string parseWindow(Cursor& in, Command& c) {
    c.key = in.word();
    std::string arg = in.rest();
    if (c.key == "fullscreen") return arg.empty() ? std::string() : "window fullscreen takes nothing more";
    // A zero separator marks an unknown word. The separator also tells the two forms apart below:
    // a size must be at least 1 each way, while a move may be negative, as in "move -100,50".
    char sep = c.key == "size" ? 'x' : c.key == "move" ? ',' : 0;
    if (!sep) return "window takes fullscreen, size WxH or move X,Y";
    size_t at = arg.find(sep);
    int a = 0, b = 0;
    if (at == std::string::npos || !parseInt(arg.substr(0, at), a) || !parseInt(arg.substr(at + 1), b) ||
        (sep == 'x' && (a < 1 || b < 1)))
        return sep == 'x' ? "window size takes WxH, two whole numbers above 0, not \"" + arg + "\""
                          : "window move takes X,Y, two whole numbers, not \"" + arg + "\"";
    c.point = Vec2(float(a), float(b));
    return {};
}

// The value may be empty for a string, which is how a setting is given empty text; the bool and
// int branches refuse an empty one.
std::string parseSet(Cursor& in, Command& c) {
    c.key = in.word();
    std::string type = in.word();
    c.value = in.rest();
    if (c.key.empty() || type.empty()) return "set takes KEY TYPE VALUE";
    if (type == "bool") {
        c.type = SettingType::Bool;
        if (c.value != "true" && c.value != "false")
            return "a bool is true or false, not \"" + c.value + "\"";
    } else if (type == "int") {
        c.type = SettingType::Int;
        // The number goes into count, which is what the driver stores for an int; value keeps the
        // text as typed.
        if (!parseInt(c.value, c.count)) return "not an int: \"" + c.value + "\"";
    } else if (type == "string") {
        c.type = SettingType::String;
    } else {
        return "the type is bool, int or string, not \"" + type + "\"";
    }
    return {};
}

std::string parseShot(Cursor& in, Command& c) {
    c.value = in.rest();
    if (c.value.empty()) return "shot needs a file name";
    return {};
}

std::string parseExpectScene(Cursor& in, Command& c) {
    c.value = in.rest();
    if (c.value.empty()) return "expect scene needs a name";
    return {};
}

std::string parseExpectSetting(Cursor& in, Command& c) {
    c.key = in.word();
    c.value = in.rest();
    if (c.key.empty()) return "expect setting takes KEY VALUE";
    return {};
}

// Serves both position and size, and tells them apart by c.op, which parseLine() has set by then.
// W,H is read as if it were a point, so "@NAME" in that place is refused by the isPoint test.
std::string parseExpectPosition(Cursor& in, Command& c) {
    std::vector<std::string> w = in.words();
    if (w.size() != 2) return c.op == Op::ExpectSize ? "expect size takes T W,H" : "expect position takes T X,Y";
    if (!parseTarget(w[0], c.target)) return "not a target: \"" + w[0] + "\"";
    Target at;
    if (!parseTarget(w[1], at) || !at.isPoint) return "not a point: \"" + w[1] + "\"";
    c.point = at.point;
    return {};
}

std::string parseExpectOpacity(Cursor& in, Command& c) {
    std::vector<std::string> w = in.words();
    if (w.size() != 2) return "expect opacity takes T N";
    if (!parseTarget(w[0], c.target)) return "not a target: \"" + w[0] + "\"";
    if (!parseInt(w[1], c.count) || c.count < 0 || c.count > 255)
        return "an opacity is a whole number from 0 to 255, not \"" + w[1] + "\"";
    return {};
}

std::string parseExpectColour(Cursor& in, Command& c) {
    std::vector<std::string> w = in.words();
    if (w.size() != 2) return "expect colour takes T R,G,B";
    if (!parseTarget(w[0], c.target)) return "not a target: \"" + w[0] + "\"";
    // Kept in the trace's form (no leading zeros), so that "007" means 7.
    std::string canonical;
    size_t start = 0;
    for (int channel = 0; channel < 3; ++channel) {
        // The last channel takes everything up to the end, so a fourth number is caught: "1,2,3,4"
        // leaves "3,4", which is not an int. "007,0,255" comes out as "7,0,255".
        size_t comma = channel < 2 ? w[1].find(',', start) : w[1].size();
        int v = -1;
        if (comma == std::string::npos || !parseInt(w[1].substr(start, comma - start), v) || v < 0 || v > 255)
            return "a colour is three whole numbers from 0 to 255, R,G,B, not \"" + w[1] + "\"";
        canonical += (channel ? "," : "") + std::to_string(v);
        start = comma + 1;
    }
    c.value = canonical;
    return {};
}

std::string parseExpectImage(Cursor& in, Command& c) {
    // The target ends at the first blank, while the file name is the rest of the line and may
    // contain blanks.
    std::string target = in.word();
    c.value = in.rest();
    if (target.empty() || c.value.empty()) return "expect image takes T FILE";
    if (!parseTarget(target, c.target)) return "not a target: \"" + target + "\"";
    return {};
}

// hasDelay is what tells "after 0", an exact delay of nothing, from no delay given; seconds is 0
// in both cases.
std::string parseExpectEvent(Cursor& in, Command& c) {
    return parseEventPattern(in, c, "expect event", "after", c.hasDelay);
}

// The table knows this command by "no" alone, so the word "event" is read here. No keyword is
// passed on, which makes "after 5" at the end part of the value.
std::string parseExpectNoEvent(Cursor& in, Command& c) {
    if (in.word() != "event") return "expect no takes event KIND [VALUE]";
    bool found = false;
    return parseEventPattern(in, c, "expect no event", "", found);
}

struct Grammar {
    Op op;
    LineParser parse;
};

const std::map<std::string, Grammar>& commands() {
    static const std::map<std::string, Grammar> table = {
        {"wait", {Op::Wait, parseWait}},     {"until", {Op::Until, parseUntil}},
        {"tap", {Op::Tap, parseTouch}},      {"down", {Op::Down, parseTouch}},
        {"move", {Op::Move, parseTouch}},    {"up", {Op::Up, parseTouch}},
        {"cancel", {Op::Cancel, parseTouch}}, {"drag", {Op::Drag, parseDrag}},
        {"rub", {Op::Rub, parseRub}},        {"key", {Op::KeyBack, parseKey}},
        {"set", {Op::Set, parseSet}},        {"shot", {Op::Shot, parseShot}},
        {"window", {Op::Window, parseWindow}},
    };
    return table;
}

// visible and hidden share the parser of tap, so a point such as "10,20" parses, and the driver
// then fails it at run time because it needs a node. The same goes for size, opacity, colour and
// image.
const std::map<std::string, Grammar>& expectations() {
    static const std::map<std::string, Grammar> table = {
        {"scene", {Op::ExpectScene, parseExpectScene}},
        {"setting", {Op::ExpectSetting, parseExpectSetting}},
        {"visible", {Op::ExpectVisible, parseTouch}},
        {"hidden", {Op::ExpectHidden, parseTouch}},
        {"position", {Op::ExpectPosition, parseExpectPosition}},
        {"size", {Op::ExpectSize, parseExpectPosition}},
        {"opacity", {Op::ExpectOpacity, parseExpectOpacity}},
        {"colour", {Op::ExpectColour, parseExpectColour}},
        {"image", {Op::ExpectImage, parseExpectImage}},
        {"event", {Op::ExpectEvent, parseExpectEvent}},
        {"no", {Op::ExpectNoEvent, parseExpectNoEvent}},
    };
    return table;
}

std::string parseLine(Cursor& in, Command& c) {
    std::string name = in.word();
    const Grammar* grammar = nullptr;
    if (name == "expect") {
        std::string what = in.word();
        auto it = expectations().find(what);
        if (it == expectations().end())
            return "expect what? \"" + what +
                   "\" (scene, setting, visible, hidden, position, size, opacity, colour, image, event, no event)";
        grammar = &it->second;
    } else {
        auto it = commands().find(name);
        if (it == commands().end()) return "unknown command \"" + name + "\"";
        grammar = &it->second;
    }
    // Has to be set before the parser runs, since parseExpectPosition() words its message by it.
    c.op = grammar->op;
    return grammar->parse(in, c);
}

}  // namespace

Script parse(const std::string& text) {
    Script script;
    size_t start = 0;
    // Testing with <= gives a text that ends in a newline one more, empty line, which is skipped
    // below. Empty text goes round once and yields an empty script without errors.
    for (int line = 1; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(start, end - start);
        start = end + 1;

        // The comment goes first so that trim() also takes the blanks that stood before the '#'.
        std::string body = trim(stripComment(raw));
        if (body.empty()) continue;
        Command c;
        c.line = line;
        c.text = trim(raw);
        Cursor in(body);
        std::string error = parseLine(in, c);
        // A command that failed halfway is dropped with whatever its parser had already filled in.
        if (error.empty()) script.commands.push_back(std::move(c));
        else script.errors.push_back({line, error});
    }
    return script;
}

}  // namespace eng::script
