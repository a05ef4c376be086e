// How the C library hands out memory, set for the whole process at
// start-up (the program and the window benchmark, before anything else).
//
// Texts of megabytes in the windows are new memory at every step (each
// memo's text, its document's copy, the working texts), and on a virtual
// machine the first touch of each fresh 4 KiB page can cost fifty times a
// copy of it: half of a large run went to page faults. The C library takes
// huge pages for its large blocks when told so at start-up
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1), which it reads only before the
// program's first line runs.
#ifndef APP_ALLOCATOR_H_
#define APP_ALLOCATOR_H_

namespace app {

// Starts the program once more with that setting where the C library
// knows it (glibc 2.35 and later) and the system gives huge pages on
// request; returns at once where the setting is made already (also by the
// user, who can so keep it off with glibc.malloc.hugetlb=0), the system has
// no huge pages, or the new start fails. Call it first in main, with
// main's argv.
void TakeHugePagesForLargeBlocks(char* argv[]);

// Texts of megabytes come and go in the memos and the working texts. The C
// library would keep the memory of such a block once it is freed, and on
// its heap a freed block between live ones cannot go back to the system,
// so the program would grow by every large text it ever held at the same
// time. Called once at start-up, before any large text: every block of a
// megabyte or more is then mapped on its own and returned when freed.
void ReleaseLargeBlocksAtOnce();

}  // namespace app

#endif  // APP_ALLOCATOR_H_
