// How this process's allocator hands memory back. glibc keeps a freed block of a megabyte in
// its heap, to be reused, once it has seen one such block freed (it raises the size it maps on
// its own each time); and every thread that allocates gets a heap of its own. A screen's
// decoded pictures and the GL driver's copies of them are such blocks, made on the decoding
// threads and freed at every screen change: the heaps kept the pages of earlier screens
// resident, a third of the process's private memory.
#pragma once

#include <cstddef>

namespace eng {

// Blocks of at least this size are mapped on their own and unmapped when freed: any picture,
// but not the GL driver's 64 KiB blocks of each frame's commands, which mapping and faulting
// in anew every frame made each frame's work take twice as long.
constexpr size_t kOwnMappingBytes = 96 * 1024;

// From now on big blocks go back to the system as they are freed, and the threads share two
// heaps. Called at start, before any other thread allocates (a thread that has taken a heap of
// its own keeps it, and once glibc has made eight it no longer heeds the limit); calling it
// again changes nothing. Does nothing where the allocator is not glibc's.
void releaseFreedMemoryPromptly();

// Hands the free pages inside the heaps back to the system. A screen's thousands of small
// blocks (its nodes, timelines, the GL driver's records of its pictures) leave holes between
// the blocks still in use that the heaps keep resident; screen after screen they came to a
// quarter of the process's private memory. Called when a screen has been released.
void returnFreedMemory();

}  // namespace eng
