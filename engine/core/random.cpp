#include "random.h"

namespace eng {

Random& Random::shared() {
    static Random random;
    return random;
}

void Random::seed(uint64_t value) {
    seed_ = value;
    engine_.seed(value);
}

int Random::uniformInt(int lo, int hi) {
    if (hi <= lo) return lo;
    // Drawn by hand rather than with uniform_int_distribution, whose algorithm differs between
    // standard libraries: the same seed gives the same run everywhere.
    uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return lo + static_cast<int>(draw % span);
}

}  // namespace eng
