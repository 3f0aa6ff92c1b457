// SIGTERM and SIGINT ask the game to end, as closing its window does: every loop, headless or
// windowed, drawing or not, looks at the request once a frame and ends the run cleanly (the
// settings are written through at every write; the exit status is 0).
#pragma once

namespace eng::StopSignals {

// Installs the handlers before anything else does: SDL, once started, would turn the signals
// into quit events that only a window's loop reads.
void install();
// A signal came: ends the Director (true) so that the loop stops after this frame.
bool endIfAsked();

}  // namespace eng::StopSignals
