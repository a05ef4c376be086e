// Throughput and scaling of the engine's operations over the text length,
// next to memcpy of the same sizes as the physical baseline.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "bench/prose.h"
#include "core/blocks.h"
#include "core/cipher.h"
#include "core/frequencies.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/strip_window.h"
#include "core/text_cleaning.h"

namespace {

constexpr int64_t kMin = 1 << 10;
constexpr int64_t kMax = 64 << 20;

const std::string& ProseText(int64_t n) {
  static std::map<int64_t, std::string> cache;
  auto [it, fresh] = cache.try_emplace(n);
  if (fresh) it->second = bench::Prose(static_cast<size_t>(n), 7, "\n");
  return it->second;
}

// Every kind of byte the cleaning treats differently, digits and umlauts
// far more often than in prose: its slowest case.
const std::string& MixedText(int64_t n) {
  static std::map<int64_t, std::string> cache;
  auto [it, fresh] = cache.try_emplace(n);
  if (fresh) {
    static const char kAlphabet[] =
        "eeeeennnniiisssrrraattdhulcgmobwfkz ENISRATDHULCG,.0123456789\xE4\xF6"
        "\xFC\xDF";
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    it->second.resize(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
      it->second[i] = (i % 61 == 60) ? '\n' : kAlphabet[pick(rng)];
    }
  }
  return it->second;
}

// Capitals A-Z only, as the cleaning leaves them.
const std::string& Letters(int64_t n, uint32_t seed = 11) {
  static std::map<std::pair<int64_t, uint32_t>, std::string> cache;
  auto [it, fresh] = cache.try_emplace({n, seed});
  if (fresh) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, 25);
    it->second.resize(static_cast<size_t>(n));
    for (auto& c : it->second) c = static_cast<char>('A' + pick(rng));
  }
  return it->second;
}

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
  for (auto _ : state) benchmark::DoNotOptimize(core::CleanText(text));
  Finish(state);
}

void BM_CleanTextMixed(benchmark::State& state) {
  const std::string& text = MixedText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(core::CleanText(text));
  Finish(state);
}

void BM_FormatBlocks(benchmark::State& state) {
  const std::string& text = Letters(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(core::FormatBlocks(text));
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

void BM_RunBranch(benchmark::State& state, int branch) {
  const std::string& input = Letters(state.range(0));
  const std::string& key = Letters(state.range(0), 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::RunBranch(branch, input, key, "GEHEIM"));
  }
  Finish(state);
}

// As the window can call it: the key text is handed over, not copied.
void BM_RunBranchTakingKey(benchmark::State& state, int branch) {
  const std::string& input = Letters(state.range(0));
  std::string key = Letters(state.range(0), 3);
  for (auto _ : state) {
    core::CipherResult result =
        core::RunBranchTakingKey(branch, input, std::move(key), "GEHEIM");
    benchmark::DoNotOptimize(result.OutputText.data());
    key = std::move(result.KeyText);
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
BENCHMARK_CAPTURE(BM_RunBranchTakingKey, branch1, 1)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranchTakingKey, branch2, 2)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranchTakingKey, branch3, 3)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RunBranchTakingKey, branch4, 4)
    ->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_CountLetters)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_EvaluateFrequencies)->SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_ComputeStripWindow)->SIZES->Complexity(benchmark::oAuto);

}  // namespace

int main(int argc, char** argv) {
  // Every iteration builds its result in fresh memory, and a large block
  // comes straight from the kernel, whose first touch of each page costs
  // more here than a memcpy of it (see BM_FirstTouch). The baseline writes
  // into memory it already has, so unless --fresh_pages is given the
  // operations get the same: freed memory stays with the process and is
  // handed out again, as in a window that runs the cipher a second time.
  bool fresh_pages = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--fresh_pages") {
      fresh_pages = true;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  }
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
