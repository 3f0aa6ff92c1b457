#include "engine/core/memory_release.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

#if defined(__GLIBC__)
size_t mappedBytes() { return mallinfo2().hblkhd; }

void* touched(size_t bytes) {
    void* p = std::malloc(bytes);
    std::memset(p, 1, bytes);
    return p;
}
#endif

}  // namespace

// A block of a picture's size freed after a bigger one (which used to make glibc keep blocks of
// that size in its heap) still goes back to the system, on the main thread and on another.
TEST(MemoryRelease, BigBlocksGoBackWhenFreed) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "glibc's allocator only";
#else
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator maps its own way";
    eng::releaseFreedMemoryPromptly();
    std::free(touched(8 << 20));
    auto check = [] {
        const size_t before = mappedBytes();
        void* picture = touched(eng::kOwnMappingBytes * 4);
        EXPECT_GE(mappedBytes(), before + eng::kOwnMappingBytes * 4);
        std::free(picture);
        EXPECT_EQ(mappedBytes(), before);
    };
    check();
    std::thread(check).join();
#endif
}
