// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Hands memory the allocator keeps for reuse back to the system, in every
// thread's pool. Called when a large batch ends: glibc keeps freed memory of
// a worker thread's arena, and a window that trashed 100,000 items would
// otherwise stay at its peak size while idle. Costs a few milliseconds.
void releaseFreedMemory();

} // namespace platform
