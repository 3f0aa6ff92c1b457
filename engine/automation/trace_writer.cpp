/*
 * Subscribes to the trace while open and appends each event to a file or standard output; opening
 * again first closes what was open.
 */
#include "trace_writer.h"

#include "../core/trace.h"

namespace eng {

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& destination) {
    close();
    if (destination == "-") {
        file_ = stdout;
    } else {
        file_ = std::fopen(destination.c_str(), "w");
        if (!file_) return false;
        ownsFile_ = true;
    }
    listener_ = trace::addListener([this](const trace::Event& event) {
        std::string line = event.toJson();
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    });
    return true;
}

void TraceWriter::close() {
    // Unsubscribing comes first, so that no event can reach the listener once file_ is closed or
    // null.
    if (listener_ >= 0) trace::removeListener(listener_);
    listener_ = -1;
    if (file_ && ownsFile_) std::fclose(file_);
    else if (file_) std::fflush(file_);
    file_ = nullptr;
    ownsFile_ = false;
}

}  // namespace eng
