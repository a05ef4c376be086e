// Throughput and scaling of the engine's operations over the text length,
// next to memcpy of the same sizes as the physical baseline.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/prose.h"
#include "bench/targets.h"
#include "bench/texts.h"
#include "core/blocks.h"
#include "core/cipher.h"
#include "core/frequencies.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/strip_window.h"
#include "core/text_cleaning.h"

namespace {

using bench::Letters;
using bench::MixedText;
using bench::ProseText;

constexpr int64_t kMin = 1 << 10;
constexpr int64_t kMax = 64 << 20;

void Finish(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_Memcpy(benchmark::State& state) {
  const std::string& src = Letters(state.range(0));
  std::string dst(src.size(), '\0');
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}

// Writing memory just mapped: what every fresh page of a result costs
// before the operation has done anything.
void BM_FirstTouch(benchmark::State& state) {
  const std::string& src = Letters(state.range(0));
  for (auto _ : state) {
    void* fresh = mmap(nullptr, src.size(), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) {
      state.SkipWithError("mmap failed");
      break;
    }
    std::memcpy(fresh, src.data(), src.size());
    benchmark::DoNotOptimize(fresh);
    benchmark::ClobberMemory();
    munmap(fresh, src.size());
  }
  Finish(state);
}

void BM_CleanText(benchmark::State& state) {
  const std::string& text = ProseText(state.range(0));
  std::string cleaned;
  for (auto _ : state) {
    cleaned = core::CleanText(text, std::move(cleaned));
    benchmark::DoNotOptimize(cleaned.data());
  }
  Finish(state);
}

void BM_CleanTextMixed(benchmark::State& state) {
  const std::string& text = MixedText(state.range(0));
  std::string cleaned;
  for (auto _ : state) {
    cleaned = core::CleanText(text, std::move(cleaned));
    benchmark::DoNotOptimize(cleaned.data());
  }
  Finish(state);
}

void BM_FormatBlocks(benchmark::State& state) {
  const std::string& text = Letters(state.range(0));
  std::string blocks;
  for (auto _ : state) {
    blocks = core::FormatBlocks(text, std::move(blocks));
    benchmark::DoNotOptimize(blocks.data());
  }
  Finish(state);
}

void BM_BuildKeyText(benchmark::State& state, int mode, int direction) {
  const std::string& input = Letters(state.range(0));
  core::KeySettings settings;
  settings.KeyMode = core::KeyMode{mode};
  settings.Direction = core::Direction{direction};
  settings.Keyword = "GEHEIMSCHRIFT";
  settings.InsertPosition = 7;
  settings.PrimerText = "GEHEIMSCHRIFT";
  // A one-letter literal assigned to a string trips a false -Wrestrict of
  // GCC 12; a string built first does not.
  settings.BlenderLetter = std::string("Q");
  if (settings.KeyMode == core::kRunningKey)
    settings.RunningKeyText = Letters(state.range(0), 3);
  core::SeededRandomSource random(5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::BuildKeyText(settings, input, random));
  }
  Finish(state);
}

// As the window calls it: the key text is handed over and back, the
// previous output's storage takes the new one.
void BM_RunBranch(benchmark::State& state, int branch) {
  const std::string& input = Letters(state.range(0));
  core::CipherResult result;
  result.KeyText = Letters(state.range(0), 3);
  for (auto _ : state) {
    result = core::RunBranch(branch, input, std::move(result.KeyText), "GEHEIM",
                             "", std::move(result.OutputText));
    benchmark::DoNotOptimize(result.OutputText.data());
    // The auto-key decoders give back a key of their own.
    if (result.KeyText.size() != input.size()) {
      result.KeyText = Letters(state.range(0), 3);
    }
  }
  Finish(state);
}

void BM_CountLetters(benchmark::State& state) {
  const std::string& text = Letters(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(core::CountLetters(text));
  Finish(state);
}

void BM_EvaluateFrequencies(benchmark::State& state) {
  const std::string& input = Letters(state.range(0));
  const std::string& output = Letters(state.range(0), 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::EvaluateFrequencies(
        input, output, static_cast<int64_t>(input.size()), ','));
  }
  Finish(state);
}

// One strip window near the end of the text: constant work whatever the
// length, which the reported complexity shows.
void BM_ComputeStripWindow(benchmark::State& state) {
  const std::string& text = Letters(state.range(0));
  const int64_t position = state.range(0) - 9;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        core::ComputeStripWindow(position, text, text, text));
  }
  state.SetComplexityN(state.range(0));
}

#define SIZES \
  RangeMultiplier(8)->Range(kMin, kMax)->Unit(benchmark::kMicrosecond)

BENCHMARK(BM_Memcpy)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_FirstTouch)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_CleanText)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_CleanTextMixed)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_FormatBlocks)->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_BuildKeyText, repeater, 0, 0)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_BuildKeyText, autokey_encode, 1, 0)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_BuildKeyText, autokey_decode, 1, 1)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_BuildKeyText, stream, 2, 0)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_BuildKeyText, running_key, 3, 0)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_BuildKeyText, extended_encode, 4, 0)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranch, branch1, 1)->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranch, branch2, 2)->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranch, branch3, 3)->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranch, branch4, 4)->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranch, branch5, 5)->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranch, branch6, 6)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_CountLetters)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_EvaluateFrequencies)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_ComputeStripWindow)->SIZES->Complexity(benchmark::oAuto);

// Takes --name or --name=value out of the arguments; returns whether it was
// there and puts the value (or "") into `value`.
bool TakeFlag(int& argc, char** argv, std::string_view name,
              std::string* value = nullptr) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.substr(0, name.size()) != name) continue;
    const std::string_view rest = arg.substr(name.size());
    if (!rest.empty() && rest.front() != '=') continue;
    if (value != nullptr)
      *value = std::string(rest.empty() ? rest : rest.substr(1));
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return true;
  }
  return false;
}

}  // namespace

// core_bench [Google Benchmark flags] [--fresh_pages]
// core_bench --targets[=MiB] [--rounds=N]
// core_bench --first_run[=MiB] [--no_huge_pages] [--text_file=PATH]
// core_bench --prose_file=PATH [--prose_mib=N]: writes N MiB (default 8)
// of the benchmark prose (Windows-1252, LF line ends) for the whole-process
// comparisons of scripts/bench.sh.
int main(int argc, char** argv) {
  std::string value;
  if (TakeFlag(argc, argv, "--prose_file", &value)) {
    const std::string path = value;
    std::size_t mib = 8;
    if (TakeFlag(argc, argv, "--prose_mib", &value)) mib = std::stoul(value);
    std::ofstream(path, std::ios::binary) << bench::Prose(mib << 20, 7, "\n");
    return 0;
  }
  if (TakeFlag(argc, argv, "--first_run", &value)) {
    const std::size_t mib = value.empty() ? 8 : std::stoul(value);
    const bool huge = !TakeFlag(argc, argv, "--no_huge_pages");
    std::string text_file;
    const bool write = TakeFlag(argc, argv, "--text_file", &text_file);
    return bench::RunFirstRun(mib << 20, huge,
                              write ? text_file.c_str() : nullptr);
  }
  if (TakeFlag(argc, argv, "--targets", &value)) {
    const std::size_t mib = value.empty() ? 64 : std::stoul(value);
    int rounds = 11;
    if (TakeFlag(argc, argv, "--rounds", &value)) rounds = std::stoi(value);
    return bench::RunTargets(mib << 20, std::max(rounds, 1));
  }
  // Every iteration that does not hand its previous result back builds in
  // fresh memory, and a large block comes straight from the kernel, whose
  // first touch of each page costs more here than a memcpy of it (see
  // BM_FirstTouch). The baseline writes into memory it already has, so
  // unless --fresh_pages is given the operations get the same: freed
  // memory stays with the process and is handed out again, as in a window
  // that runs the cipher a second time.
  const bool fresh_pages = TakeFlag(argc, argv, "--fresh_pages");
  if (!fresh_pages) {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("pages", fresh_pages ? "fresh" : "reused");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
