// The attacks on the key modes other than the repeated keyword, by text
// length: held-out German prose enciphered as the main window does it, with
// a new piece and a new key each time; nothing but the language is given.
// The counter "broken" is the share of breaks whose plain text is the
// message (for the extended auto-key: every letter shown is right).
#include <benchmark/benchmark.h>

#include <algorithm>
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

// Times `attack` on a new cipher text of the key mode each round; `score`
// (0..1, not timed) says how right the result is, reported as `counter`.
template <typename Attack, typename Score>
void MeasureAttack(benchmark::State& state, core::KeyMode mode, uint64_t seed,
                   const char* counter, Attack attack, Score score) {
  const auto letters = static_cast<size_t>(state.range(0));
  std::mt19937_64 random(seed);
  int64_t round = 0;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Case c = MakeCase(mode, letters, round++, random);
    state.ResumeTiming();
    const auto result = attack(c.cipher);
    state.PauseTiming();
    total += score(result, c);
    state.ResumeTiming();
  }
  state.counters[counter] =
      benchmark::Counter(total / static_cast<double>(state.iterations()));
}

void BM_BreakAutoKey(benchmark::State& state) {
  core::analysis::AutoKeyOptions options;
  options.language = Language::kGerman;
  MeasureAttack(
      state, core::kClassicAutoKey, 11, "broken",
      [&](const std::string& cipher) {
        return core::analysis::BreakAutoKey(cipher, options);
      },
      [](const core::analysis::AutoKeyResult& r, const Case& c) {
        return r.ok && r.plaintext == c.plain ? 1.0 : 0.0;
      });
}

// Broken: every letter shown is right ("?" where the cipher text cannot
// tell).
void BM_BreakExtendedAutoKey(benchmark::State& state) {
  core::analysis::ExtendedAutoKeyOptions options;
  options.language = Language::kGerman;
  MeasureAttack(
      state, core::kExtendedAutoKey, 12, "broken",
      [&](const std::string& cipher) {
        return core::analysis::BreakExtendedAutoKey(cipher, options);
      },
      [](const core::analysis::ExtendedAutoKeyResult& r, const Case& c) {
        if (!r.ok || r.plaintext.size() != c.plain.size()) return 0.0;
        for (size_t i = 0; i < c.plain.size(); ++i) {
          if (r.plaintext[i] != core::analysis::kUnknownLetter &&
              r.plaintext[i] != c.plain[i]) {
            return 0.0;
          }
        }
        return 1.0;
      });
}

// Right: the share of the message's letters in the plain text found (the
// streams may be exchanged: the better of the two counts).
void BM_BreakRunningKey(benchmark::State& state) {
  core::analysis::RunningKeyOptions options;
  options.language = Language::kGerman;
  MeasureAttack(
      state, core::kRunningKey, 13, "letters_right",
      [&](const std::string& cipher) {
        return core::analysis::BreakRunningKey(cipher, options);
      },
      [](const core::analysis::RunningKeyResult& r, const Case& c) {
        auto share = [&c](const std::string& stream) {
          if (stream.size() != c.plain.size() || c.plain.empty()) return 0.0;
          size_t same = 0;
          for (size_t i = 0; i < c.plain.size(); ++i) {
            same += stream[i] == c.plain[i];
          }
          return static_cast<double>(same) /
                 static_cast<double>(c.plain.size());
        };
        return std::max(share(r.plaintext), share(r.key_text));
      });
}

// The whole recognition, as "automatisch erkennen" runs it: every attack
// that may explain the text. Arg 1 picks the key mode of the cipher text.
void BM_RecogniseKeyMode(benchmark::State& state) {
  const auto mode = static_cast<core::KeyMode>(state.range(1));
  core::analysis::KeyModeOptions options;
  options.language = Language::kGerman;
  MeasureAttack(
      state, mode, 14, "right",
      [&](const std::string& cipher) {
        return core::analysis::RecogniseKeyMode(cipher, options);
      },
      [mode](const core::analysis::KeyModeResult& r, const Case&) {
        return r.mode == mode ? 1.0 : 0.0;
      });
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
