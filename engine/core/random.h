// The one pseudo-random source of a run. It is seeded once at start-up (a fixed seed headless,
// so that a scripted run repeats exactly; the clock in a window unless told otherwise), and
// everything random in a run draws from it in the order things happen.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static Random& shared();

    void seed(uint64_t value);
    uint64_t seedUsed() const { return seed_; }
    // Uniform in lo..hi, both included; lo when the range is empty.
    int uniformInt(int lo, int hi);

private:
    std::mt19937_64 engine_{1};
    uint64_t seed_ = 1;
};

}  // namespace eng
