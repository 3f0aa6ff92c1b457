// The trace: what the game did, as events with game time, a kind and named fields. The
// automation driver writes them as JSON lines and waits on them; tests can listen too.
// The main value of an event is its first field.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng::trace {

using Value = std::variant<std::string, double, int64_t, bool>;

struct Event {
    double t = 0.0;
    std::string ev;
    std::vector<std::pair<std::string, Value>> fields;

    // The first field as text ("" when there is none): strings as they are, numbers in
    // shortest decimal form, booleans as true/false.
    std::string mainValue() const;
    const Value* field(const std::string& name) const;
    std::string toJson() const;  // one line, no trailing newline
};

std::string valueText(const Value& v);
// The value written as JSON (a string quoted and escaped).
std::string jsonText(const Value& v);

using Listener = std::function<void(const Event&)>;
int addListener(Listener listener);
void removeListener(int id);
bool hasListeners();

// Stamps the event with the Director's game time and hands it to every listener.
void emit(const std::string& ev, std::vector<std::pair<std::string, Value>> fields = {});

}  // namespace eng::trace
