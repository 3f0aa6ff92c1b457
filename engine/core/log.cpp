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

std::string format(const char* fmt, va_list args) {
    char small[512];
    va_list copy;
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
    if (level == Level::Error) ++g_errors;
    if (!g_quiet) std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag.c_str(), text.c_str());
    // The trace belongs to the game's thread; a line from elsewhere (the host calling in) joins
    // it at the start of the next frame.
    auto emit = [level, tag, text] {
        trace::emit("log", {{"tag", tag}, {"level", std::string(levelName(level))}, {"text", text}});
    };
    auto* director = Director::getInstance();
    if (director->isMainThread()) emit();
    else director->getScheduler()->performInMainThread(emit);
}

#define PELLAVINE_LOG_BODY(level)             \
    va_list args;                             \
    va_start(args, format_);                  \
    std::string text = format(format_, args); \
    va_end(args);                             \
    write(level, tag, text);

void printf(Level level, const char* tag, const char* format_, ...) { PELLAVINE_LOG_BODY(level) }
void debug(const char* tag, const char* format_, ...) { PELLAVINE_LOG_BODY(Level::Debug) }
void info(const char* tag, const char* format_, ...) { PELLAVINE_LOG_BODY(Level::Info) }
void warn(const char* tag, const char* format_, ...) { PELLAVINE_LOG_BODY(Level::Warn) }
void error(const char* tag, const char* format_, ...) { PELLAVINE_LOG_BODY(Level::Error) }

#undef PELLAVINE_LOG_BODY

size_t errorCount() { return g_errors; }
void resetErrorCount() { g_errors = 0; }
void setQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng::log
