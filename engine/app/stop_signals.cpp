/*
 * The handler does nothing but store the signal number; endIfAsked, called later from ordinary
 * code, does the logging and ends the Director, since neither belongs inside a signal handler.
 */
#include "stop_signals.h"

#include <SDL.h>

#include <csignal>

#include "../core/director.h"
#include "../core/log.h"

namespace eng::StopSignals {

namespace {

volatile std::sig_atomic_t g_signal = 0;

void onSignal(int number) { g_signal = number; }

}  // namespace

void install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a write the signal lands in still completes
    for (int number : {SIGTERM, SIGINT}) sigaction(number, &action, nullptr);
}

bool endIfAsked() {
    int number = g_signal;
    if (number == 0) return false;
    // Cleared so that one request ends the Director once.
    g_signal = 0;
    log::info("runner", "%s: ending the run", number == SIGTERM ? "SIGTERM" : "SIGINT");
    Director::getInstance()->end();
    return true;
}

}  // namespace eng::StopSignals
