/*
 * Times the engine's operations against memcpy and prints the figures as a table and as lines
 * split by '|'. Operations builds a list of closures that keep their results' storage between
 * runs; RunTargets runs them all in each round, first reusing that storage, then with new blocks,
 * with huge pages off and on. The allocator and huge-page settings it switches belong to the whole
 * process, so the order of the phases matters. RunFirstRun instead times one key build and one
 * encode without any warm-up.
 */
#include "bench/targets.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/texts.h"
#include "core/blocks.h"
#include "core/cipher.h"
#include "core/frequencies.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"

namespace bench {
namespace {

constexpr const char* kKeyword = "GEHEIMSCHRIFT";

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) +
         1e-9 * static_cast<double>(now.tv_nsec);
}

double Time(const std::function<void()>& work) {
  const double start = ThreadSeconds();
  work();
  return ThreadSeconds() - start;
}

// Takes a copy because it sorts, and needs at least one value. With an even count it returns the
// upper of the two middle ones: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Huge pages for this process on or off (off: the advice of the engine has
// no effect, as on a system without them).
void AllowHugePages(bool allow) {
  prctl(PR_SET_THP_DISABLE, allow ? 0 : 1, 0, 0, 0);
}

core::KeySettings KeySettingsFor(int mode, std::size_t size) {
  core::KeySettings settings;
  settings.KeyMode = core::KeyMode{mode};
  settings.Keyword = kKeyword;
  settings.InsertPosition = settings.KeyMode == core::kKeyRepeater ? 7 : 1;
  settings.PrimerText = kKeyword;
  settings.BlenderLetter.assign(1, 'Q');
  if (settings.KeyMode == core::kRunningKey) {
    settings.RunningKeyText = Letters(static_cast<int64_t>(size), 3);
  }
  return settings;
}

struct Operation {
  std::string name;
  double target;  // least ratio to a warm memcpy; 0: none
  // Runs once. A warm run hands the previous result back in as storage;
  // a fresh one gets new storage.
  std::function<void(bool warm)> run;
};

// The closures keep references to the texts after this function returns. That works because the
// caches in bench/texts.h are static maps, whose entries stay where they are when others are
// added.
std::vector<Operation> Operations(std::size_t size) {
  const auto n = static_cast<int64_t>(size);
  const std::string& input = Letters(n);
  const std::string& key = Letters(n, 3);
  const std::string& prose = ProseText(n);
  const std::string& mixed = MixedText(n);
  std::vector<Operation> operations;

  for (const int branch : {1, 2, 3, 4}) {
    // The key text goes in and comes back out with the result; a warm run
    // hands in the previous output as storage.
    auto held = std::make_shared<core::CipherResult>();
    // Must be set before the first run, since each run moves the key text in and finds it again
    // only in the result. In a fresh run the old output is let go by the assignment, after the new
    // one was made, so the new one cannot land in its memory.
    held->KeyText = key;
    operations.push_back(
        {"RunBranch " + std::to_string(branch), 0.6,
         [&input, held, branch](bool warm) {
           *held = core::RunBranch(
               branch, input, std::move(held->KeyText), kKeyword, "",
               warm ? std::move(held->OutputText) : std::string());
         }});
  }
  // The empty asm counts as a use of the counts, so the compiler cannot drop the work as unused.
  operations.push_back({"CountLetters", 0.5, [&input](bool) {
                          const auto counts = core::CountLetters(input);
                          asm volatile("" : : "r"(counts.data()) : "memory");
                        }});
  auto blocks = std::make_shared<std::string>();
  operations.push_back({"FormatBlocks", 0.45, [&input, blocks](bool warm) {
                          *blocks = core::FormatBlocks(
                              input, warm ? std::move(*blocks) : std::string());
                        }});
  // The stream key is left out: a random draw per letter bounds it, far
  // below a copy (see BM_BuildKeyText/stream).
  const char* const kModeNames[] = {
      "BuildKeyText key repeater", "BuildKeyText classic auto-key",
      "BuildKeyText stream", "BuildKeyText running key",
      "BuildKeyText extended auto-key"};
  for (const int mode : {0, 1, 3, 4}) {
    // Made outside the closure so that filling the settings, which for the running key means a
    // text of `size` letters, is not timed.
    auto settings =
        std::make_shared<core::KeySettings>(KeySettingsFor(mode, size));
    auto built = std::make_shared<std::string>();
    operations.push_back(
        {kModeNames[mode], mode == 0 ? 0.5 : 0.0,
         [&input, settings, built](bool warm) {
           core::SeededRandomSource random(5);
           // The key text takes no storage: a warm run reuses the memory the
           // C library kept from the previous one.
           static_cast<void>(warm);
           *built = core::BuildKeyText(*settings, input, random).KeyText;
         }});
  }
  // Shared by both cleaning operations, so in the timed warm runs each takes over the storage the
  // other left.
  auto cleaned = std::make_shared<std::string>();
  operations.push_back({"CleanText, prose", 0.25, [&prose, cleaned](bool warm) {
                          *cleaned =
                              core::CleanText(prose, warm ? std::move(*cleaned)
                                                          : std::string());
                        }});
  operations.push_back(
      {"CleanText, every kind of byte", 0.0, [&mixed, cleaned](bool warm) {
         *cleaned =
             core::CleanText(mixed, warm ? std::move(*cleaned) : std::string());
       }});
  return operations;
}

// memcpy into memory written before, and into memory just mapped.
void WarmCopy(std::string& to, const std::string& from) {
  std::memcpy(to.data(), from.data(), from.size());
  asm volatile("" : : "r"(to.data()) : "memory");
}

// Each page is first touched inside memcpy, so the time holds its page fault, and also the mapping
// and unmapping.
void FreshCopy(const std::string& from) {
  void* fresh = mmap(nullptr, from.size(), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (fresh == MAP_FAILED) return;
  std::memcpy(fresh, from.data(), from.size());
  asm volatile("" : : "r"(fresh) : "memory");
  munmap(fresh, from.size());
}

// A fresh copy as the engine's results get it: huge pages asked for.
void FreshCopyHuge(const std::string& from) {
  // The spare 2 MiB leaves room to round the start up to a multiple of 2 MiB, which a huge page
  // needs: a mapping at 0x7f0000001000 is used from 0x7f0000200000, and from.size() bytes still
  // fit behind it.
  const std::size_t huge = std::size_t{2} << 20;
  const std::size_t length = from.size() + huge;
  void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return;
  auto* aligned = reinterpret_cast<char*>(
      (reinterpret_cast<std::uintptr_t>(mapped) + huge - 1) & ~(huge - 1));
  // Has to come before the copy, because the page size is chosen when memory is first written.
  madvise(aligned, from.size(), MADV_HUGEPAGE);
  std::memcpy(aligned, from.data(), from.size());
  asm volatile("" : : "r"(aligned) : "memory");
  munmap(mapped, length);
}

}  // namespace

int RunTargets(std::size_t size, int rounds) {
  const std::string& source = Letters(static_cast<int64_t>(size));
  std::string target(source.size(), '\0');
  WarmCopy(target, source);
  std::vector<Operation> operations = Operations(size);
  const double mib = static_cast<double>(size) / (1 << 20);

  // Each list gets one entry per round. The ratio is kept per round because the median of the
  // ratios can differ from the ratio of the medians.
  struct Figures {
    std::vector<double> warm, warm_ratio, fresh_4k, fresh_huge;
  };
  std::vector<Figures> figures(operations.size());
  std::vector<double> copies, fresh_copies, fresh_copies_huge;
  // Warm runs: freed blocks stay with the process and are handed out
  // again. Fresh runs: every large block is mapped anew.
  auto warm_heap = [](bool warm) {
    // With no mappings allowed, large blocks come from the heap, and a trim threshold of -1 keeps
    // freed memory there. In fresh mode blocks from 1 MiB up may be mapped. Setting the mapping
    // threshold by hand also stops glibc from raising it when a mapped block is freed, which would
    // send later large blocks to the heap.
    mallopt(M_MMAP_MAX, warm ? 0 : 1 << 16);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, warm ? -1 : 128 << 10);
  };
  warm_heap(true);
  for (Operation& op : operations) op.run(true);  // storage and caches warm
  for (int round = 0; round < rounds; ++round) {
    warm_heap(true);
    for (std::size_t i = 0; i < operations.size(); ++i) {
      const double copy = Time([&] { WarmCopy(target, source); });
      const double warm = Time([&] { operations[i].run(true); });
      copies.push_back(copy);
      figures[i].warm.push_back(warm);
      // Above 1 is faster than a copy: copy 2 ms and operation 4 ms gives 0.5, which meets a
      // target of 0.45 and misses 0.6.
      figures[i].warm_ratio.push_back(copy / warm);
    }
    warm_heap(false);
    AllowHugePages(false);
    fresh_copies.push_back(Time([&] { FreshCopy(source); }));
    for (std::size_t i = 0; i < operations.size(); ++i) {
      figures[i].fresh_4k.push_back(Time([&] { operations[i].run(false); }));
    }
    AllowHugePages(true);
    fresh_copies_huge.push_back(Time([&] { FreshCopyHuge(source); }));
    for (std::size_t i = 0; i < operations.size(); ++i) {
      figures[i].fresh_huge.push_back(Time([&] { operations[i].run(false); }));
    }
    // Leave warm storage behind for the next round's warm runs.
    warm_heap(true);
    for (Operation& op : operations) op.run(true);
  }

  const double copy = Median(copies);
  std::printf(
      "\nEngine at %.0f MiB: median of %d paired rounds, thread processor "
      "time\n",
      mib, rounds);
  std::printf("%-32s %10s %10s %8s %12s %12s\n", "operation", "warm ms",
              "MiB/s", "÷memcpy", "fresh 4K ms", "fresh 2M ms");
  std::printf("%-32s %10.2f %10.0f %8.2f %12.2f %12.2f\n", "memcpy", 1e3 * copy,
              mib / copy, 1.0, 1e3 * Median(fresh_copies),
              1e3 * Median(fresh_copies_huge));
  for (std::size_t i = 0; i < operations.size(); ++i) {
    const Figures& f = figures[i];
    const double warm = Median(f.warm);
    const double ratio = Median(f.warm_ratio);
    std::printf("%-32s %10.2f %10.0f %8.2f %12.2f %12.2f\n",
                operations[i].name.c_str(), 1e3 * warm, mib / warm, ratio,
                1e3 * Median(f.fresh_4k), 1e3 * Median(f.fresh_huge));
    if (operations[i].target > 0) {
      // The test uses the unrounded ratio: 0.598 against 0.6 prints as 0.60 and still says missed.
      std::printf("TARGET|%s at %.0f MiB, warm, ÷ memcpy|%.2f|>= %.2f|%s\n",
                  operations[i].name.c_str(), mib, ratio, operations[i].target,
                  ratio >= operations[i].target ? "met" : "missed");
    }
  }
  std::printf(
      "fresh pages: a memcpy into just-mapped memory costs %.1f × a warm one "
      "with 4 KiB pages, %.1f × with huge pages\n",
      Median(fresh_copies) / copy, Median(fresh_copies_huge) / copy);
  return 0;
}

int RunFirstRun(std::size_t size, bool huge_pages, const char* text_file) {
  // Set before the text is made, so the choice holds for the text, the key and the cipher text
  // alike.
  AllowHugePages(huge_pages);
  // The text as the window has it after cleaning: prose, cleaned.
  const std::string text =
      core::CleanText(Prose(size + size / 4, 1, "\n")).substr(0, size);
  core::KeySettings settings;
  settings.Keyword = kKeyword;
  settings.InsertPosition = 1;
  core::SeededRandomSource random(1);

  const double start = ThreadSeconds();
  core::KeyBuildResult key = core::BuildKeyText(settings, text, random);
  const double built = ThreadSeconds();
  // Moves the key text out of `key`, which is therefore not const. No earlier output is handed in,
  // so the result needs storage of its own.
  const core::CipherResult cipher =
      core::RunBranch(1, text, std::move(key.KeyText), kKeyword);
  const double done = ThreadSeconds();

  std::printf(
      "first run, %s pages: key build + encode of %zu letters: %.2f ms (key "
      "%.2f ms, encode %.2f ms)\n",
      huge_pages ? "huge" : "4 KiB", text.size(), 1e3 * (done - start),
      1e3 * (built - start), 1e3 * (done - built));
  std::printf("FIRSTRUN|%s|%.3f\n", huge_pages ? "huge" : "small",
              1e3 * (done - start));
  // Written after the last clock reading, and in binary mode so the bytes stay as they are.
  if (text_file != nullptr) {
    std::ofstream(text_file, std::ios::binary) << text;
    std::ofstream(std::string(text_file) + ".out", std::ios::binary)
        << cipher.OutputText;
  }
  return 0;
}

}  // namespace bench
