// Writes every trace event as one JSON line, flushed as it happens, so that a run that dies
// still leaves everything up to its last event.
#pragma once

#include <cstdio>
#include <string>

namespace eng {

class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // "-" is standard output; a file is created or truncated. False when it cannot be opened.
    bool open(const std::string& destination);
    void close();
    bool isOpen() const { return file_ != nullptr; }

private:
    FILE* file_ = nullptr;
    bool ownsFile_ = false;
    int listener_ = -1;
};

}  // namespace eng
