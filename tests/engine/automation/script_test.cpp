/*
 * Checks the script parser, mostly through tables of single lines. A good line is parsed alone,
 * flattened to text by summary and compared with the expected text; a bad one must leave exactly
 * one error and no command. The last test feeds a whole script at once, to check that line numbers
 * are kept and that parsing goes on past a bad line. The parsed commands are not run, so the tests
 * need no scene or director.
 */
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace eng::script {
namespace {

// One parsed command as a line of text, so that a table can say what each line means.
std::string summary(const Command& c) {
    // Seconds are printed with %g, which drops trailing zeros, so 1.5 stays "1.5" and 86400 stays
    // "86400". It keeps six significant digits; a table case with more would compare against a
    // rounded number.
    char number[32];
    std::string s;
    switch (c.op) {
    case Op::Wait:
        std::snprintf(number, sizeof number, "%g", c.seconds);
        return std::string("wait ") + number;
    case Op::Until:
        std::snprintf(number, sizeof number, "%g", c.seconds);
        // Brackets mark where the value starts and ends, so stray spaces at its edges would show.
        // They also reveal hasValue: a command without a value has no brackets, which differs from
        // an empty value shown as [].
        return "until " + c.kind + (c.hasValue ? " [" + c.value + "]" : "") + " within " + number;
    case Op::Tap: return "tap " + c.target.describe();
    case Op::Down: return "down " + c.target.describe();
    case Op::Move: return "move " + c.target.describe();
    case Op::Up: return "up " + c.target.describe();
    case Op::Cancel: return "cancel " + c.target.describe();
    case Op::Drag:
    case Op::Rub:
        // Both carry two targets and a count. The count is printed even when the script line left
        // it out, which is how the table shows that drag falls back to 10.
        return std::string(c.op == Op::Drag ? "drag " : "rub ") + c.target.describe() + " " +
               c.target2.describe() + " " + std::to_string(c.count);
    case Op::KeyBack: return "key back";
    case Op::Set: {
        const char* type = c.type == SettingType::Bool ? "bool"
                         : c.type == SettingType::Int  ? "int"
                                                      : "string";
        return "set " + c.key + " " + type + " [" + c.value + "]";
    }
    case Op::Shot: return "shot [" + c.value + "]";
    case Op::Window:
        return "window " + c.key + (c.key == "fullscreen" ? "" : " " + std::to_string(int(c.point.x)) + " " +
                                                                   std::to_string(int(c.point.y)));
    case Op::ExpectScene: return "expect scene [" + c.value + "]";
    case Op::ExpectSetting: return "expect setting " + c.key + " [" + c.value + "]";
    case Op::ExpectVisible: return "expect visible " + c.target.describe();
    case Op::ExpectHidden: return "expect hidden " + c.target.describe();
    case Op::ExpectPosition:
    case Op::ExpectSize: {
        // The expected point is wrapped in a Target to borrow describe, so 10,20.5 prints here
        // just as it would after tap.
        Target at;
        at.point = c.point;
        return std::string(c.op == Op::ExpectSize ? "expect size " : "expect position ") + c.target.describe() + " " +
               at.describe();
    }
    case Op::ExpectOpacity: return "expect opacity " + c.target.describe() + " " + std::to_string(c.count);
    case Op::ExpectColour: return "expect colour " + c.target.describe() + " " + c.value;
    case Op::ExpectImage: return "expect image " + c.target.describe() + " [" + c.value + "]";
    case Op::ExpectEvent:
        std::snprintf(number, sizeof number, "%g", c.seconds);
        // The flag, not the number, decides whether a delay is shown, so a delay of 0 would still
        // print as " after 0".
        return "expect event " + c.kind + (c.hasValue ? " [" + c.value + "]" : "") +
               (c.hasDelay ? std::string(" after ") + number : "");
    case Op::ExpectNoEvent: return "expect no event " + c.kind + (c.hasValue ? " [" + c.value + "]" : "");
    }
    // Reached when op matches no case above. The empty text equals no expected meaning, so an
    // operation without a case here fails its test.
    return s;
}

TEST(ScriptParse, GoodLinesMeanWhatTheySay) {
    struct Case { const char* line; const char* meaning; };
    // The wording cases pin down where free text ends. "within" and "after" open a time clause
    // when exactly one word follows: "until log within 3" has no value and a limit of 3, while
    // "until log within the hour" and "until log within" keep the word as text. Each belongs to
    // its own command, so "until log x after 3" looks for the text "x after 3". Spaces inside a
    // value survive and those around it go. A # after a space opens a comment, but stays in "a#b".
    const Case cases[] = {
        {"wait 1.5", "wait 1.5"},
        {"wait 0", "wait 0"},
        {"wait 86400", "wait 86400"},
        {"  wait\t2  ", "wait 2"},
        {"until scene", "until scene within 30"},
        {"until scene MainMenu", "until scene [MainMenu] within 30"},
        {"until log  a  b within 3", "until log [a  b] within 3"},
        {"until log within 3", "until log within 3"},
        {"until log within", "until log [within] within 30"},
        {"until log within the hour", "until log [within the hour] within 30"},
        {"tap 320,480", "tap 320,480"},
        {"tap -10.5,1e2", "tap -10.5,100"},
        {"tap @LevelUp/home", "tap @LevelUp/home"},
        {"tap @Two words", "tap @Two words"},
        {"down 1,2", "down 1,2"},
        {"move @a", "move @a"},
        {"up @a/b", "up @a/b"},
        {"cancel 0,0", "cancel 0,0"},
        {"drag @a 10,20", "drag @a 10,20 10"},
        {"drag @a @b 3", "drag @a @b 3"},
        {"rub 1,1 @face 12", "rub 1,1 @face 12"},
        {"key back", "key back"},
        {"set touchState bool false", "set touchState bool [false]"},
        {"set HandPointerPosition int -7", "set HandPointerPosition int [-7]"},
        {"set title string  hello  world ", "set title string [hello  world]"},
        {"set empty string", "set empty string []"},
        {"set tag string a#b", "set tag string [a#b]"},
        {"shot out/first frame.png", "shot [out/first frame.png]"},
        {"window fullscreen", "window fullscreen"},
        {"window size 800x1024", "window size 800 1024"},
        {"window move -20,10", "window move -20 10"},
        {"expect scene GamePlayScene1st", "expect scene [GamePlayScene1st]"},
        {"expect setting isAdLoaded false", "expect setting isAdLoaded [false]"},
        {"expect setting title hello world", "expect setting title [hello world]"},
        {"expect visible @MainMenu/play", "expect visible @MainMenu/play"},
        {"expect hidden @x", "expect hidden @x"},
        {"expect position @hand 10,20.5", "expect position @hand 10,20.5"},
        {"expect size @mainAd/newImg 120,120", "expect size @mainAd/newImg 120,120"},
        {"expect opacity @black 0", "expect opacity @black 0"},
        {"expect opacity @black 255", "expect opacity @black 255"},
        {"expect colour @Girl/lock0 130,130,130", "expect colour @Girl/lock0 130,130,130"},
        {"expect colour @a 007,0,255", "expect colour @a 7,0,255"},
        {"expect image @Girl/leftHair1 hairStyling/Cural/short/leftHair1.png",
         "expect image @Girl/leftHair1 [hairStyling/Cural/short/leftHair1.png]"},
        {"expect event send", "expect event send"},
        {"expect event log main", "expect event log [main]"},
        {"expect event music sounds/bg music.mp3", "expect event music [sounds/bg music.mp3]"},
        {"expect event effects_stopped after 3.6666", "expect event effects_stopped after 3.6666"},
        {"expect event effect sounds/a b.mp3 after 0.5", "expect event effect [sounds/a b.mp3] after 0.5"},
        {"expect event log after", "expect event log [after]"},
        {"expect event log after the rain", "expect event log [after the rain]"},
        {"expect event log main within 2", "expect event log [main within 2]"},
        {"expect no event effect sounds/mud-digging.mp3", "expect no event effect [sounds/mud-digging.mp3]"},
        {"expect no event particle", "expect no event particle"},
        {"expect no event log x after 3", "expect no event log [x after 3]"},
        {"until log x after 3", "until log [x after 3] within 30"},
        {"tap @top # the top box", "tap @top"},
    };
    for (const Case& c : cases) {
        Script s = parse(c.line);
        // The streamed message is evaluated on failure alone, so errors[0] is read just when there
        // is an error. The assertion ends the whole test, so cases after the first refused line
        // are not tried.
        ASSERT_TRUE(s.errors.empty()) << c.line << ": " << s.errors[0].message;
        ASSERT_EQ(s.commands.size(), 1u) << c.line;
        EXPECT_EQ(summary(s.commands[0]), c.meaning) << c.line;
    }
}

TEST(ScriptParse, BadLinesSayWhy) {
    struct Case { const char* line; const char* reason; };
    // Reasons are fragments, found anywhere in the message, so a message can grow without touching
    // the table. Several cases sit just beyond a limit that the good table accepts: 86400 seconds
    // passes and 86400.5 does not, opacity 255 passes and 256 does not. "until log x within soon"
    // is an error where "within the hour" is text, because a single word after within has to be a
    // number.
    const Case cases[] = {
        {"tpa @top", "unknown command \"tpa\""},
        {"wait", "wait takes a number"},
        {"wait -1", "wait takes a number"},
        {"wait soon", "wait takes a number"},
        {"wait 1 2", "wait takes a number"},
        {"wait nan", "wait takes a number"},
        // Once did nothing at all: the frame count overflowed.
        {"wait 1e8", "wait takes a number of seconds from 0 to 86400"},
        {"wait 86400.5", "wait takes a number"},
        {"until log x within 1e12", "within takes a number of seconds from 0 to 86400"},
        {"until", "until needs an event kind"},
        {"until log x within soon", "within takes a number"},
        {"until within 3", "event kind before within"},
        {"tap", "not a target"},
        {"tap 320", "not a target"},
        {"tap 320,", "not a target"},
        {"tap x,1", "not a target"},
        {"tap @", "not a target"},
        {"tap @a//b", "not a target"},
        {"tap @a/", "not a target"},
        {"drag @a", "drag takes T1 T2 [N]"},
        {"drag @a @b 0", "above 0"},
        {"drag @a @b x", "above 0"},
        {"drag @a @b 3 4", "drag takes T1 T2 [N]"},
        {"rub @a @b", "rub takes T1 T2 N"},
        {"key home", "the only key is back"},
        {"key", "the only key is back"},
        {"set k", "set takes KEY TYPE VALUE"},
        {"set k bool yes", "a bool is true or false"},
        {"set k int 1.5", "not an int"},
        {"set k int 99999999999", "not an int"},
        {"set k float 1", "bool, int or string"},
        {"shot", "shot needs a file name"},
        {"window", "fullscreen, size WxH or move X,Y"},
        {"window fullscreen now", "takes nothing more"},
        {"window size 0x10", "above 0"},
        {"window size 800,600", "WxH"},
        {"window move 1x2", "X,Y"},
        {"expect", "expect what?"},
        {"expect width @a", "expect what?"},
        {"expect colour @a", "expect colour takes T R,G,B"},
        {"expect colour @a 255,255", "three whole numbers from 0 to 255"},
        {"expect colour @a 255,0,0,0", "three whole numbers"},
        {"expect colour @a 256,0,0", "three whole numbers"},
        {"expect colour @a 1,,2", "three whole numbers"},
        {"expect scene", "expect scene needs a name"},
        {"expect setting", "expect setting takes KEY VALUE"},
        {"expect visible nowhere", "not a target"},
        {"expect position @a", "expect position takes T X,Y"},
        {"expect position @a @b", "not a point"},
        {"expect size @a", "expect size takes T W,H"},
        {"expect opacity @a 256", "0 to 255"},
        {"expect opacity @a -1", "0 to 255"},
        {"expect image @a", "expect image takes T FILE"},
        {"expect event", "expect event needs an event kind"},
        {"expect event log x after soon", "after takes a number"},
        {"expect event log x after -1", "after takes a number"},
        {"expect event after 2", "event kind before after"},
        {"expect no event", "expect no event needs an event kind"},
        {"expect no scene A", "expect no takes event"},
    };
    for (const Case& c : cases) {
        Script s = parse(c.line);
        // One mistake gives one error: a second, follow-on report for the same line would fail
        // here. It also guards errors[0] below.
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0].line, 1) << c.line;
        EXPECT_NE(s.errors[0].message.find(c.reason), std::string::npos)
            << c.line << " -> " << s.errors[0].message;
        // A refused line must not leave a half-filled command behind that a runner could carry
        // out.
        EXPECT_TRUE(s.commands.empty()) << c.line;
    }
}

TEST(ScriptParse, EveryBadLineIsNamedWithItsNumber) {
    // Counted from 1, the lines are: the #! line, an empty one, a comment, wait, tpa, a blank one,
    // key menu and expect scene. The first three and the blank one give neither command nor error
    // but still count, so the commands fall on 4 and 8 and the errors on 5 and 7. The last line
    // has no newline and is parsed all the same.
    Script s = parse(
        "#! --start MainMenu\r\n\n# a comment\nwait 1\r\ntpa 1,1\n   \nkey menu\nexpect scene A");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    // The \r of the line ending is not part of the stored text.
    EXPECT_EQ(s.commands[0].text, "wait 1");
    EXPECT_EQ(s.commands[1].line, 8);
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].line, 5);
    EXPECT_EQ(s.errors[1].line, 7);
}

}  // namespace
}  // namespace eng::script
