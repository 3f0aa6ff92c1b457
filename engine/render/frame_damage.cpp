#include "frame_damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace eng {

uint64_t hashBytes(uint64_t seed, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = seed ^ (0x9e3779b97f4a7c15ull + size);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    // Final avalanche, so that nearby inputs land far apart.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

namespace {

// Two parts are drawn as one when that costs about no more pixels than drawing both, a pass
// costing about a block of pixels of its own.
constexpr long long kPassCostPixels = 32 * 32;

long long mergeCost(const PixelRect& a, const PixelRect& b) { return a.unite(b).area() - a.area() - b.area(); }

class RectSet {
public:
    void add(PixelRect r) {
        if (r.empty()) return;
        // A part that grows may now reach others: keep absorbing until none is cheap to join.
        for (size_t i = 0; i < rects_.size();) {
            if (mergeCost(rects_[i], r) <= kPassCostPixels) {
                r = r.unite(rects_[i]);
                rects_.erase(rects_.begin() + long(i));
                i = 0;
            } else {
                ++i;
            }
        }
        rects_.push_back(r);
        while (rects_.size() > size_t(kMaxDamageRects)) mergeCheapestPair();
    }
    std::vector<PixelRect> take() { return std::move(rects_); }

private:
    void mergeCheapestPair() {
        size_t bestA = 0, bestB = 1;
        long long best = std::numeric_limits<long long>::max();
        for (size_t a = 0; a < rects_.size(); ++a)
            for (size_t b = a + 1; b < rects_.size(); ++b)
                if (long long c = mergeCost(rects_[a], rects_[b]); c < best) {
                    best = c;
                    bestA = a;
                    bestB = b;
                }
        rects_[bestA] = rects_[bestA].unite(rects_[bestB]);
        rects_.erase(rects_.begin() + long(bestB));
    }

    std::vector<PixelRect> rects_;
};

}  // namespace

FrameDamage damageBetween(std::span<const FrameDraw> before, std::span<const FrameDraw> after, int frameWidth,
                          int frameHeight) {
    FrameDamage damage;
    const PixelRect frame{0, 0, frameWidth, frameHeight};
    // Each draw of the new frame takes the earliest unmatched draw of the old one that is the same.
    std::unordered_map<uint64_t, std::vector<uint32_t>> unmatched;
    unmatched.reserve(before.size());
    for (uint32_t i = uint32_t(before.size()); i-- > 0;) unmatched[before[i].identity].push_back(i);
    std::vector<bool> kept(before.size(), false);
    RectSet parts;
    long long lastKept = -1;
    for (const FrameDraw& draw : after) {
        auto found = unmatched.find(draw.identity);
        if (found == unmatched.end() || found->second.empty()) {
            parts.add(draw.bounds.intersect(frame));
            continue;
        }
        uint32_t old = found->second.back();
        found->second.pop_back();
        kept[old] = true;
        if (old < lastKept) {
            damage.whole = true;  // the draws that stayed changed order
            return damage;
        }
        lastKept = old;
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) parts.add(before[i].bounds.intersect(frame));

    damage.rects = parts.take();
    long long area = 0;
    for (const PixelRect& r : damage.rects) area += r.area();
    if (double(area) >= kWholeFrameShare * double(frame.area())) {
        damage.whole = true;
        damage.rects.clear();
    }
    return damage;
}

}  // namespace eng
