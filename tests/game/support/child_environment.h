// The environment for a game process a test starts: this one's, with the extra entries first and
// the leak check off. Mesa's GL driver, which every drawn frame goes through, leaks under
// LeakSanitizer; every other check stays on. The inherited options are kept in the one entry, the
// leak check turned off after them: a shell between (xvfb-run) takes the last of two entries of
// one name.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace test {

inline std::vector<std::string> childEnvironment(std::vector<std::string> extra = {}) {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    extra.push_back("ASAN_OPTIONS=" + std::string(inherited ? inherited : "") + ":detect_leaks=0");
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) extra.push_back(*e);
    return extra;
}

// The entries as execve takes them; they point into `entries`, which must outlive them.
inline std::vector<char*> pointersTo(std::vector<std::string>& entries) {
    std::vector<char*> out;
    for (std::string& e : entries) out.push_back(e.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace test
