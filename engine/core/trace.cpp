#include "trace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "director.h"

namespace eng::trace {

namespace {

struct Registry {
    std::vector<std::pair<int, Listener>> listeners;
    // Counts up and is not reused on removal, so an old id cannot remove a newer listener.
    int nextId = 1;
    // Events emitted by a listener wait until the current one has reached every listener, so
    // that all listeners see the same order.
    bool emitting = false;
    std::deque<Event> pending;
};

Registry& registry() {
    static Registry* r = new Registry;  // outlives every static that might still emit
    return *r;
}

std::string shortestDouble(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[40];
    // Tries more digits until the text parses back to the same value: 0.25 fails as 0.2 and stops
    // at two digits. Round values may come out in exponent form, 100 as 1e+02. Seventeen digits
    // are enough for any double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

// Game time to a tenth of a millisecond, without trailing zeros.
std::string timeText(double t) {
    if (!std::isfinite(t)) return "null";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.4f", t);
    std::string s = buf;
    // 1.5000 becomes 1.5, and 2.0000 loses its zeros and then its point. A tiny negative time
    // rounds to -0.0000 and ends as -0, which is turned into 0 below.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

// The length of the well-formed UTF-8 sequence at s[at] (no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0.
size_t utf8Length(const std::string& s, size_t at) {
    auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    unsigned c = byte(at);
    auto follows = [&](size_t i, unsigned lo = 0x80, unsigned hi = 0xbf) { return byte(i) >= lo && byte(i) <= hi; };
    if (c >= 0xc2 && c <= 0xdf) return follows(at + 1) ? 2 : 0;
    if (c >= 0xe0 && c <= 0xef) {
        unsigned lo = c == 0xe0 ? 0xa0 : 0x80, hi = c == 0xed ? 0x9f : 0xbf;
        return follows(at + 1, lo, hi) && follows(at + 2) ? 3 : 0;
    }
    if (c >= 0xf0 && c <= 0xf4) {
        unsigned lo = c == 0xf0 ? 0x90 : 0x80, hi = c == 0xf4 ? 0x8f : 0xbf;
        return follows(at + 1, lo, hi) && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    return 0;
}

// Text from outside (a server's answer, a file name) may hold bytes that are no UTF-8: each
// such byte is written as the character of its value, so that every line stays valid JSON.
void appendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c < 0x20 || c >= 0x80) {
            size_t length = c >= 0x80 ? utf8Length(s, i) : 0;
            if (length) {
                out.append(s, i, length);
                i += length - 1;
                continue;
            }
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
            out += buf;
        } else out += char(c);
    }
    out += '"';
}

void appendJsonValue(std::string& out, const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) appendJsonString(out, *s);
    else out += valueText(v);
}

}  // namespace

std::string valueText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* d = std::get_if<double>(&v)) return shortestDouble(*d);
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    return std::get<bool>(v) ? "true" : "false";
}

std::string jsonText(const Value& v) {
    std::string out;
    appendJsonValue(out, v);
    return out;
}

std::string Event::mainValue() const { return fields.empty() ? std::string() : valueText(fields.front().second); }

// Gives the first field of that name, or null. The pointer leads into this event's own fields and
// is good only as long as they are.
const Value* Event::field(const std::string& name) const {
    for (auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

std::string Event::toJson() const {
    std::string out = "{\"t\":" + timeText(t) + ",\"ev\":";
    appendJsonString(out, ev);
    for (auto& [key, value] : fields) {
        out += ',';
        appendJsonString(out, key);
        out += ':';
        appendJsonValue(out, value);
    }
    out += '}';
    return out;
}

int addListener(Listener listener) {
    auto& r = registry();
    int id = r.nextId++;
    r.listeners.emplace_back(id, std::move(listener));
    return id;
}

void removeListener(int id) {
    auto& r = registry();
    std::erase_if(r.listeners, [id](auto& entry) { return entry.first == id; });
}

bool hasListeners() { return !registry().listeners.empty(); }

void emit(const std::string& ev, std::vector<std::pair<std::string, Value>> fields) {
    auto& r = registry();
    // With nobody listening, an event costs no time lookup and is not kept.
    if (r.listeners.empty()) return;
    Event event{Director::getInstance()->getTotalTime(), ev, std::move(fields)};
    // An emit from inside a listener returns before anyone has received its event; the outer loop
    // delivers it later, with the time stamped here.
    if (r.emitting) {
        r.pending.push_back(std::move(event));
        return;
    }
    r.emitting = true;
    r.pending.push_back(std::move(event));
    while (!r.pending.empty()) {
        Event current = std::move(r.pending.front());
        r.pending.pop_front();
        // A listener may add or remove listeners: walk a copy of the ids, and skip the removed.
        std::vector<int> ids;
        for (auto& entry : r.listeners) ids.push_back(entry.first);
        for (int id : ids) {
            // The function is copied before the call, so a listener that removes itself does not
            // destroy the code it is running. One added during an event first hears the next
            // event.
            Listener fn;
            for (auto& entry : r.listeners)
                if (entry.first == id) fn = entry.second;
            if (fn) fn(current);
        }
    }
    r.emitting = false;
}

}  // namespace eng::trace
