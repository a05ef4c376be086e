// The attacks on the key modes other than the repeated keyword, by text
// length: held-out German prose enciphered as the main window does it, with
// a new piece and a new key each time; nothing but the language is given.
// The counter "broken" is the share of breaks whose plain text is the
// message (for the extended auto-key: every letter shown is right).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "bench/heldout.h"
#include "bench/program_cipher.h"
#include "core/analysis/autokey_attack.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/language.h"
#include "core/analysis/running_key_attack.h"
#include "core/key_modes.h"
#include "core/random_source.h"

namespace {

using core::analysis::Language;
using core::analysis::Variant;

const std::string& HeldOut() {
  static const std::string text =
      bench::HeldOutLetters(BENCH_DATA_DIR, Language::kGerman);
  return text;
}

// A random piece of `letters` letters of the held-out text.
std::string Piece(size_t letters, std::mt19937_64& random) {
  std::uniform_int_distribution<size_t> offset(0, HeldOut().size() - letters);
  return HeldOut().substr(offset(random), letters);
}

std::string RandomWord(int letters, std::mt19937_64& random) {
  std::uniform_int_distribution<int> letter(0, 25);
  std::string word;
  for (int i = 0; i < letters; ++i) word.push_back('A' + letter(random));
  return word;
}

// The program's three rules, in turn.
Variant NextVariant(int64_t round) {
  static constexpr Variant kRules[] = {
      Variant::kVigenere, Variant::kVigenereReversed, Variant::kBeaufort};
  return kRules[round % 3];
}

struct Case {
  std::string plain;
  std::string cipher;
};

Case MakeCase(core::KeyMode mode, size_t letters, int64_t round,
              std::mt19937_64& random) {
  Case c;
  c.plain = Piece(letters, random);
  bench::ProgramSettings settings;
  settings.key_mode = mode;
  settings.variant = NextVariant(round);
  std::uniform_int_distribution<int> length(3, 12);
  settings.keyword = RandomWord(length(random), random);
  if (mode == core::kExtendedAutoKey) {
    std::uniform_int_distribution<int> position(1, 100);
    settings.insert_position = position(random);
    settings.blender = RandomWord(1, random)[0];
  }
  if (mode == core::kRunningKey) {
    // The running key's procedures are Vigenère and Beaufort.
    if (settings.variant == Variant::kVigenereReversed) {
      settings.variant = Variant::kBeaufort;
    }
    settings.running_key = Piece(letters, random);
  }
  core::SeededRandomSource stream(static_cast<uint32_t>(random()));
  c.cipher = bench::ProgramEncipher(c.plain, settings, stream);
  return c;
}

void BM_BreakAutoKey(benchmark::State& state) {
  const auto letters = static_cast<size_t>(state.range(0));
  std::mt19937_64 random(11);
  int64_t round = 0;
  int64_t broken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Case c = MakeCase(core::kClassicAutoKey, letters, round++, random);
    state.ResumeTiming();
    core::analysis::AutoKeyOptions options;
    options.language = Language::kGerman;
    const core::analysis::AutoKeyResult r =
        core::analysis::BreakAutoKey(c.cipher, options);
    broken += r.ok && r.plaintext == c.plain;
  }
  state.counters["broken"] = benchmark::Counter(
      static_cast<double>(broken) / static_cast<double>(state.iterations()));
}

void BM_BreakExtendedAutoKey(benchmark::State& state) {
  const auto letters = static_cast<size_t>(state.range(0));
  std::mt19937_64 random(12);
  int64_t round = 0;
  int64_t broken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Case c = MakeCase(core::kExtendedAutoKey, letters, round++, random);
    state.ResumeTiming();
    core::analysis::ExtendedAutoKeyOptions options;
    options.language = Language::kGerman;
    const core::analysis::ExtendedAutoKeyResult r =
        core::analysis::BreakExtendedAutoKey(c.cipher, options);
    state.PauseTiming();
    bool right = r.ok && r.plaintext.size() == c.plain.size();
    for (size_t i = 0; right && i < c.plain.size(); ++i) {
      right = r.plaintext[i] == core::analysis::kUnknownLetter ||
              r.plaintext[i] == c.plain[i];
    }
    broken += right;
    state.ResumeTiming();
  }
  state.counters["broken"] = benchmark::Counter(
      static_cast<double>(broken) / static_cast<double>(state.iterations()));
}

void BM_BreakRunningKey(benchmark::State& state) {
  const auto letters = static_cast<size_t>(state.range(0));
  std::mt19937_64 random(13);
  int64_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Case c = MakeCase(core::kRunningKey, letters, round++, random);
    state.ResumeTiming();
    core::analysis::RunningKeyOptions options;
    options.language = Language::kGerman;
    benchmark::DoNotOptimize(
        core::analysis::BreakRunningKey(c.cipher, options));
  }
}

// The whole recognition, as "automatisch erkennen" runs it: every attack
// that may explain the text. Arg 1 picks the key mode of the cipher text.
void BM_RecogniseKeyMode(benchmark::State& state) {
  const auto letters = static_cast<size_t>(state.range(0));
  const auto mode = static_cast<core::KeyMode>(state.range(1));
  std::mt19937_64 random(14);
  int64_t round = 0;
  int64_t right = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Case c = MakeCase(mode, letters, round++, random);
    state.ResumeTiming();
    core::analysis::KeyModeOptions options;
    options.language = Language::kGerman;
    right += core::analysis::RecogniseKeyMode(c.cipher, options).mode == mode;
  }
  state.counters["right"] = benchmark::Counter(
      static_cast<double>(right) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_BreakAutoKey)
    ->ArgName("letters")
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakExtendedAutoKey)
    ->ArgName("letters")
    ->Arg(80)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakRunningKey)
    ->ArgName("letters")
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecogniseKeyMode)
    ->ArgNames({"letters", "mode"})
    ->Args({200, static_cast<int64_t>(core::kKeyRepeater)})
    ->Args({200, static_cast<int64_t>(core::kClassicAutoKey)})
    ->Args({200, static_cast<int64_t>(core::kExtendedAutoKey)})
    ->Args({200, static_cast<int64_t>(core::kRunningKey)})
    ->Args({200, static_cast<int64_t>(core::kStreamKey)})
    ->Args({1000, static_cast<int64_t>(core::kStreamKey)})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
