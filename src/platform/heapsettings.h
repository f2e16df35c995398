#pragma once

namespace platform {

// Keeps large freed blocks with the process, once at start-up. A big song's
// layout, pages and PDF allocate and free the same large buffers over and
// over (each page's content, its compressed stream, the undo copies of a
// layout step); handed back to the system each time, every reuse pays for
// fresh pages again. The heap's first gigabyte of address space is filled in
// large pages where the system offers them. Nothing where the C library has
// no such settings.
void KeepFreedMemory();

} // namespace platform
