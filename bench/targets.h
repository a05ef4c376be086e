// The speed targets of the engine, measured in paired rounds: each round
// times a warm memcpy of the same size right before the operation, so the
// ratio of the two holds even on a machine that other work slows down now
// and then; the median over the rounds is reported. Times are the thread's
// processor time (page faults included), not the wall clock.
#ifndef BENCH_TARGETS_H_
#define BENCH_TARGETS_H_

#include <cstddef>

namespace bench {

// The table of every operation at `size` bytes, warm (results reuse their
// storage) and into fresh pages, with and without huge pages.
// Lines starting "TARGET|" carry the figures that have a target.
int RunTargets(std::size_t size, int rounds);

// Key build (key repeater) plus encode of `size` letters as the first work
// of a fresh process, so that both results land in fresh pages. Writes
// the text and the cipher text to `text_file` and `text_file`.out for a
// comparison run of another implementation.
int RunFirstRun(std::size_t size, bool huge_pages, const char* text_file);

}  // namespace bench

#endif  // BENCH_TARGETS_H_
