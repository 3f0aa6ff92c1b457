/*
 * Formats log lines and sends each to standard error and the trace. The variadic functions gather
 * their arguments into a va_list, writeFormatted turns that into text, and write does the
 * counting, filtering and output. The counter and console settings are atomics because lines may
 * come from several threads.
 */
#include "log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "director.h"
#include "scheduler.h"
#include "trace.h"

namespace eng::log {

namespace {
std::atomic<size_t> g_errors{0};
std::atomic<bool> g_quiet{false};
std::atomic<Level> g_consoleLevel{Level::Debug};

std::string format(const char* fmt, va_list args) {
    if (!fmt) return "";
    char small[512];
    va_list copy;
    // The first pass consumes the copy, leaving args unread for the second pass when the text does
    // not fit. A result of 512 characters already needs that pass, as the terminator takes one
    // more byte.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return fmt;
    if (size_t(n) < sizeof small) return std::string(small, size_t(n));
    std::vector<char> big(size_t(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), size_t(n));
}
}  // namespace

const char* levelName(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
    }
    return "info";
}

void write(Level level, const std::string& tag, const std::string& text) {
    // Counted before the console filters, so quiet mode and a raised console level do not hide
    // errors from errorCount().
    if (level == Level::Error) ++g_errors;
    if (!g_quiet && level >= g_consoleLevel) std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag.c_str(), text.c_str());
    // The trace belongs to the game's thread; a line from elsewhere (the host calling in) joins
    // it at the start of the next frame.
    auto emit = [level, tag, text] {
        // Works on captured copies, since the call may run after write has returned.
        trace::emit("log", {{"tag", tag}, {"level", std::string(levelName(level))}, {"text", text}});
    };
    auto* director = Director::getInstance();
    if (director->isMainThread()) emit();
    else director->getScheduler()->performInMainThread(emit);
}

namespace {
void writeFormatted(Level level, const char* tag, const char* fmt, va_list args) {
    write(level, tag ? tag : "", format(fmt, args));
}
}  // namespace

void printf(Level level, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    writeFormatted(level, tag, fmt, args);
    va_end(args);
}

// A variadic function cannot pass its "..." on to another one, so each level gets a body that
// opens its own va_list.
#define PELLAVINE_LEVEL_FUNCTION(name, level)               \
    void name(const char* tag, const char* fmt, ...) {      \
        va_list args;                                       \
        va_start(args, fmt);                                \
        writeFormatted(level, tag, fmt, args);              \
        va_end(args);                                       \
    }
PELLAVINE_LEVEL_FUNCTION(debug, Level::Debug)
PELLAVINE_LEVEL_FUNCTION(info, Level::Info)
PELLAVINE_LEVEL_FUNCTION(warn, Level::Warn)
PELLAVINE_LEVEL_FUNCTION(error, Level::Error)
#undef PELLAVINE_LEVEL_FUNCTION

size_t errorCount() { return g_errors; }
void resetErrorCount() { g_errors = 0; }
void setQuiet(bool quiet) { g_quiet = quiet; }
void setConsoleLevel(Level lowest) { g_consoleLevel = lowest; }

}  // namespace eng::log
