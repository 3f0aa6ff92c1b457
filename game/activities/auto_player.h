// The auto-player: plays one level headless the way its own toolbox says, and every wrong move a
// child could make on the way.
//
//   pellavine --headless --autoplay 3 [--record autoplay-3.pvs] [--host-mode no-ads]
//
// It starts the level of that row of the level table, then, until the level-complete popup:
// waits until a tool is ready for the child (enabled, shown, nothing held, touches open) and the
// screen has settled, tries the wrong moves on every other tool — a tap, a drag onto every target
// and a rub over every target, for each tool that is not ready now (not yet due, or used up) —
// and fails on any event they cause; then plays the ready tool as its grip needs: a tap, a drag
// onto its target coming from one side, or a rub until its rule's goal. The popup's replay plays
// the level again, four times in all, each drop coming from the next side (left, right, below,
// above), so every drop is made from every side; the replays also show state a level forgets
// to reset. A free-play level (no hint) has no popup: every tool is played once from each side,
// and it fails when the hint ever shows.
//
// Exit status: 0 all plays held, 1 the first fault (written to standard error and to the record,
// a script that replays the run with --script), 2 a bad value, 77 the level is not built yet.
#pragma once

#include <string>

namespace eng {
class Runner;
}

// Registers --autoplay LEVEL with the runner.
void addAutoPlayer(eng::Runner& runner);
