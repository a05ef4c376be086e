// The cryptanalysis: the three period tests on a cipher text of 1 MiB (and
// smaller, to show they grow linearly), and breaking held-out prose
// without the key, also with the keyword set in from a later position.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "bench/heldout.h"
#include "bench/program_cipher.h"
#include "bench/prose.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/repeater_attack.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"

namespace {

using core::analysis::Language;
using core::analysis::Variant;

// Cleaned prose of n bytes, enciphered with a nine-letter key.
const std::string& Cipher(int64_t n) {
  static std::map<int64_t, std::string> cache;
  auto [it, fresh] = cache.try_emplace(n);
  if (fresh) {
    std::string letters =
        core::CleanText(bench::Prose(static_cast<size_t>(n) * 5 / 4, 3, "\n"));
    letters.resize(static_cast<size_t>(n));
    it->second = bench::Encipher(letters, "GEHEIMNIS", Variant::kVigenere);
  }
  return it->second;
}

// The held-out German text over and over: every stretch repeats, the
// hardest case for the search for repeated sequences.
const std::string& RepeatedCipher(int64_t n) {
  static std::string text;
  if (text.empty()) {
    const std::string heldout =
        bench::HeldOutLetters(BENCH_DATA_DIR, Language::kGerman);
    while (static_cast<int64_t>(text.size()) < n) text += heldout;
    text.resize(static_cast<size_t>(n));
    text = bench::Encipher(text, "GEHEIMNIS", Variant::kVigenere);
  }
  return text;
}

void BM_Kasiski(benchmark::State& state) {
  const std::string& text = Cipher(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::analysis::Kasiski(text));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_KasiskiRepeatedText(benchmark::State& state) {
  const std::string& text = RepeatedCipher(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::analysis::Kasiski(text));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Friedman(benchmark::State& state) {
  const std::string& text = Cipher(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::analysis::Friedman(text, Language::kGerman));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_Kappa(benchmark::State& state) {
  const std::string& text = Cipher(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::analysis::Kappa(text));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

// What the analysis window runs when it opens: the three tests together.
void BM_AllThreeTests(benchmark::State& state) {
  const std::string& text = Cipher(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::analysis::Kasiski(text));
    benchmark::DoNotOptimize(core::analysis::Friedman(text, Language::kGerman));
    benchmark::DoNotOptimize(core::analysis::Kappa(text));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// 1,000 letters of held-out prose under a random ten-letter key; neither
// the key length nor the variant is given. A new piece and key each time.
void BM_Break1000(benchmark::State& state) {
  const Language language = static_cast<Language>(state.range(0));
  const Variant variant = static_cast<Variant>(state.range(1));
  const std::string heldout = bench::HeldOutLetters(BENCH_DATA_DIR, language);
  std::mt19937_64 random(5);
  std::uniform_int_distribution<size_t> offset(0, heldout.size() - 1000);
  std::uniform_int_distribution<int> letter(0, 25);
  int64_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string key;
    for (int i = 0; i < 10; ++i) key.push_back('A' + letter(random));
    const std::string cipher =
        bench::Encipher(heldout.substr(offset(random), 1000), key, variant);
    state.ResumeTiming();
    core::analysis::BreakOptions options;
    options.language = language;
    const core::analysis::BreakResult result =
        core::analysis::BreakCipher(cipher, options);
    found += result.key == key;
  }
  state.counters["key_found"] = benchmark::Counter(
      static_cast<double>(found) / static_cast<double>(state.iterations()));
}

// The cost of a break by text length (German, a random key of ten letters,
// neither length nor variant given): short texts get more restarts, because
// their column fits say little, and cost more than 1,000 letters.
void BM_BreakLetters(benchmark::State& state) {
  const auto letters = static_cast<size_t>(state.range(0));
  const std::string heldout =
      bench::HeldOutLetters(BENCH_DATA_DIR, Language::kGerman);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<size_t> offset(0, heldout.size() - letters);
  std::uniform_int_distribution<int> letter(0, 25);
  for (auto _ : state) {
    state.PauseTiming();
    std::string key;
    for (int i = 0; i < 10; ++i) key.push_back('A' + letter(random));
    const std::string cipher = bench::Encipher(
        heldout.substr(offset(random), letters), key, Variant::kVigenere);
    state.ResumeTiming();
    core::analysis::BreakOptions options;
    options.language = Language::kGerman;
    benchmark::DoNotOptimize(core::analysis::BreakCipher(cipher, options));
  }
}

// What reading a repeated keyword from its insert position adds to the
// periodic breaker: 1,000 letters of held-out German prose under a random
// seven-letter key (1,000 is no multiple of 7: the key jumps) set in from
// `from` (0: random letters, the noise the second search looks at too),
// broken by BreakCipher (search 0) or BreakRepeater (search 1). A new piece
// and key each time.
void BM_RepeaterFromPosition(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0));
  const bool repeater = state.range(1) == 1;
  const std::string heldout =
      bench::HeldOutLetters(BENCH_DATA_DIR, Language::kGerman);
  std::mt19937_64 random(9);
  std::uniform_int_distribution<size_t> offset(0, heldout.size() - 1000);
  std::uniform_int_distribution<int> letter(0, 25);
  int64_t read = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string cipher;
    std::string plain = heldout.substr(offset(random), 1000);
    if (from == 0) {
      for (char& c : cipher.assign(1000, 'A')) c = 'A' + letter(random);
    } else {
      bench::ProgramSettings settings;
      for (int i = 0; i < 7; ++i)
        settings.keyword.push_back('A' + letter(random));
      settings.insert_position = from;
      core::SeededRandomSource unused(1);
      cipher = bench::ProgramEncipher(plain, settings, unused);
    }
    state.ResumeTiming();
    core::analysis::BreakOptions options;
    options.language = Language::kGerman;
    const core::analysis::BreakResult result =
        repeater ? core::analysis::BreakRepeater(cipher, options)
                 : core::analysis::BreakCipher(cipher, options);
    read += result.plaintext == plain;
  }
  state.counters["plain_right"] = benchmark::Counter(
      static_cast<double>(read) / static_cast<double>(state.iterations()));
}

#define SIZES RangeMultiplier(4)->Range(64 << 10, 1 << 20)

BENCHMARK(BM_Kasiski)
    ->SIZES->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KasiskiRepeatedText)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Friedman)
    ->SIZES->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kappa)
    ->SIZES->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllThreeTests)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakLetters)
    ->ArgName("letters")
    ->Arg(40)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeaterFromPosition)
    ->ArgNames({"from", "search"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Break1000)
    ->ArgNames({"language", "variant"})
    ->Args({0, 0})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
