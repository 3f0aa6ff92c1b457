#include "memory_release.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void releaseFreedMemoryPromptly() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after a big block is freed.
    mallopt(M_MMAP_THRESHOLD, int(kOwnMappingBytes));
    // The decoding threads allocate little besides their pictures' pixels, which are mapped:
    // two shared heaps cost them nothing measurable and keep the pages of one heap per core.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
