// Input scripts: the text a headless run is driven by, parsed whole before anything runs.
//
// One command a line; '#' at the start of a line or after a blank starts a comment (so a value
// like "a#b" survives). Words are separated by blanks, and the last argument of a command is
// the rest of the line, inner spaces included. Times are seconds of game time. The whole grammar,
// with what each command does, is written down in docs/automation.md.
#pragma once

#include <string>
#include <vector>

#include "target.h"

namespace eng::script {

enum class Op {
    Wait, Until, Tap, Down, Move, Up, Cancel, Drag, Rub, KeyBack, Set, Shot, Window,
    ExpectScene, ExpectSetting, ExpectVisible, ExpectHidden, ExpectPosition, ExpectSize, ExpectOpacity, ExpectColour,
    ExpectImage,
    ExpectEvent, ExpectNoEvent,
};

enum class SettingType { Bool, Int, String };

struct Command {
    Op op = Op::Wait;
    int line = 0;            // 1-based line of the script
    std::string text;        // the line as written, for messages
    double seconds = 0.0;    // wait S; until ... within S; expect event ... after S
    bool hasDelay = false;   // expect event: an exact delay (after S) was given
    Target target;           // single-target commands; the start of drag and rub
    Target target2;          // the end of drag and rub
    int count = 0;           // drag and rub moves; expect opacity; set ... int
    std::string kind;        // until / expect (no) event: the event kind
    bool hasValue = false;   // until / expect (no) event: a VALUE was given
    std::string key;         // set / expect setting
    SettingType type = SettingType::String;
    std::string value;       // set / expect setting / until / expect (no) event / scene name / shot file;
                             // expect colour: "R,G,B" as the trace writes it
    Vec2 point;              // expect position X,Y; expect size W,H; window size WxH (x, y) and window move X,Y
};

constexpr double kDefaultUntilSeconds = 30.0;
// A day of game time: longer than any run, and its frames still count in an int.
constexpr double kMaxSeconds = 86400.0;
constexpr int kDefaultDragMoves = 10;

struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::vector<ParseError> errors;  // empty when the whole script parsed
};

Script parse(const std::string& text);

}  // namespace eng::script
