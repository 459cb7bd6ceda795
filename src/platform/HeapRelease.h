#pragma once

namespace platform {

// Hands the allocator's free memory back to the system. Freed blocks stay mapped in the
// process (in every thread's arena) until asked: after a large search or picture is gone, the
// resident size would otherwise keep its high-water mark.
void ReleaseFreeHeap();

// Large blocks (from 256 KiB) are mapped on their own and unmapped when freed. Without this the
// allocator raises that threshold after the first large block freed, and the big temporary
// buffers of drawing and searching then stay resident in the heap long after they are gone.
void MapLargeBlocksApart();

}  // namespace platform
