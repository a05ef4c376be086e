// Texts of megabytes in the windows are new memory at every step (each
// memo's text, its document's copy, the working texts), and on a virtual
// machine the first touch of each fresh 4 KiB page can cost fifty times a
// copy of it: half of a large run went to page faults. The C library takes
// huge pages for its large blocks when told so at start-up
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1), which it reads only before the
// program's first line runs.
#ifndef UI_WIDGETS_HUGE_PAGES_H_
#define UI_WIDGETS_HUGE_PAGES_H_

namespace vcl {

// Starts the program once more with that setting where the C library
// knows it (glibc 2.35 and later) and the system gives huge pages on
// request; returns at once where the setting is made already (also by the
// user, who can so keep it off with glibc.malloc.hugetlb=0), the system has
// no huge pages, or the new start fails. Call it first in main, with
// main's argv.
void TakeHugePagesForLargeBlocks(char* argv[]);

}  // namespace vcl

#endif  // UI_WIDGETS_HUGE_PAGES_H_
