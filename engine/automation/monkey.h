// The monkey: a seeded hostile player. It taps, drags, rubs, holds, cancels and presses back,
// mostly on what the screen shows (visible buttons and pictures, and most of all whatever
// moves, such as the tool that wiggles to be used next), sometimes anywhere, with pauses of a
// frame to a few seconds between. Every command goes through the script driver, and is written
// to the record as a script line before it runs, so a fault replays with --script.
//
//   pellavine --headless --monkey 7 --events 2000 --record run.pvs [--start SCREEN] [--script LEAD]
//
// A script given beside it leads the game to where the monkey starts (a level played to its
// end, say); its lines open the record, so that the record alone replays the whole run.
//
// The run stops at the first fault the driver or the watchdog sees (a logged error, game time
// that stops, a stuck game) with status 1, or when the game quits or the events are done
// with status 0. Crashes and sanitizer reports end the process: the record is what led there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "../core/math.h"

namespace eng {

namespace script {
struct Script;
}
class Node;
class ScriptDriver;

class Monkey {
public:
    Monkey(ScriptDriver& driver, uint64_t seed, long events, const std::string& recordFile);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    bool recordOpen() const { return record_ != nullptr; }
    // Plays the script's commands as the record's first lines; false when one of them failed.
    bool lead(const script::Script& script);
    int run();

private:
    bool perform(const std::string& line);
    bool playOneEvent();
    Vec2 pickPoint();
    std::string pickTarget();
    std::string pause();
    int between(int low, int high);

    ScriptDriver& driver_;
    std::mt19937_64 random_;
    long events_;
    FILE* record_ = nullptr;
    int line_ = 0;
};

}  // namespace eng
