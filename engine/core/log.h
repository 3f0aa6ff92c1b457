// The debug log: lines with a tag and a level, written to standard error and to the trace.
// Errors (a missing asset, child or animation) also count towards errorCount(), which makes a
// scripted run fail.
#pragma once

#include <cstddef>
#include <string>

namespace eng::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, const std::string& tag, const std::string& text);
void printf(Level level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void info(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void warn(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

const char* levelName(Level level);  // "debug", "info", "warn", "error"
size_t errorCount();
void resetErrorCount();
// Quiet keeps lines off standard error (benchmarks); the trace still gets them.
void setQuiet(bool quiet);
// Lines below this level reach only the trace, not standard error (a player's console shows
// warnings and errors). Every level is shown until this is called.
void setConsoleLevel(Level lowest);

}  // namespace eng::log
