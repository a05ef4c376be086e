// How well the key recovery breaks held-out prose: enciphers random pieces
// of data/heldout_<language>.txt with random keys (seeded) and reports, by
// key length L and text length N = r * L, how often the key length and the
// whole key (with the variant) come out right, and the mean time per break.
// The language is given, the key length and the variant are not.
//
//   break_eval [--trials=3] [--seed=1] [--languages=de,en]
//              [--variants=vigenere,beaufort] [--lengths=3-20]
//              [--ratios=3,4,5,8,12,20] [--min-letters=40] [--group=1]
//              [--verbose=1] [--data=DIR]
//
// N is max(r * L, min-letters). --group=k merges k key lengths into one row.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/heldout.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"

namespace {

using core::analysis::BreakCipher;
using core::analysis::BreakOptions;
using core::analysis::BreakResult;
using core::analysis::Language;
using core::analysis::Variant;

// Defaults match the usage text. Parse overwrites only the options that are named, and a given
// list replaces its default list instead of adding to it. BREAK_EVAL_DATA_DIR has to be defined as
// a macro for this to compile.
struct Options {
  int trials = 3;
  uint64_t seed = 1;
  std::vector<Language> languages = {Language::kGerman, Language::kEnglish};
  std::vector<Variant> variants = {Variant::kVigenere, Variant::kBeaufort};
  int min_length = 3;
  int max_length = 20;
  std::vector<int> ratios = {3, 4, 5, 8, 12, 20};
  int min_letters = 40;
  int group = 1;
  bool verbose = false;
  std::string data_dir = BREAK_EVAL_DATA_DIR;
};

// An empty list gives no parts and "a,,b" gives an empty middle part, but a comma at the end adds
// nothing. An empty part makes Parse refuse a language or variant list, while in the ratios it
// reads as 0 and is raised to 1.
std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> parts;
  // Braces are needed: with parentheses the line would declare a function instead of a stream.
  std::stringstream in{std::string(list)};
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

// Stops at the first argument it cannot use and returns false, with the options before it already
// stored in o; main then prints the usage and runs nothing. A repeated option takes its last
// value.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const size_t eq = arg.find('=');
    if (arg.substr(0, 2) != "--" || eq == std::string_view::npos) return false;
    // The first two characters are dashes by now, so eq is at least 2 and the subtraction cannot
    // wrap.
    const std::string name(arg.substr(2, eq - 2));
    const std::string value(arg.substr(eq + 1));
    if (name == "trials") {
      // Text that is no number reads as 0. At least one trial is kept because the tables divide by
      // the trial count.
      o.trials = std::max(1, std::atoi(value.c_str()));
    } else if (name == "seed") {
      o.seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (name == "languages") {
      o.languages.clear();
      for (const std::string& l : Split(value)) {
        if (l == "de")
          o.languages.push_back(Language::kGerman);
        else if (l == "en")
          o.languages.push_back(Language::kEnglish);
        else
          return false;
      }
    } else if (name == "variants") {
      o.variants.clear();
      for (const std::string& v : Split(value)) {
        if (v == "vigenere")
          o.variants.push_back(Variant::kVigenere);
        else if (v == "reversed")
          o.variants.push_back(Variant::kVigenereReversed);
        else if (v == "beaufort")
          o.variants.push_back(Variant::kBeaufort);
        else
          return false;
      }
    } else if (name == "lengths") {
      // "3-20" gives 3 and 20; "7" has no dash, so the whole value is the lower end and the upper
      // end copies it.
      const size_t dash = value.find('-');
      o.min_length = std::atoi(value.substr(0, dash).c_str());
      o.max_length = dash == std::string::npos
                         ? o.min_length
                         : std::atoi(value.substr(dash + 1).c_str());
      if (o.min_length < 1 || o.max_length < o.min_length ||
          o.max_length > core::analysis::kMaxKeyLength) {
        return false;
      }
    } else if (name == "ratios") {
      o.ratios.clear();
      for (const std::string& r : Split(value)) {
        o.ratios.push_back(std::max(1, std::atoi(r.c_str())));
      }
    } else if (name == "min-letters") {
      o.min_letters = std::max(0, std::atoi(value.c_str()));
    } else if (name == "group") {
      // The row loop in main advances by this number, so 0 would never end.
      o.group = std::max(1, std::atoi(value.c_str()));
    } else if (name == "verbose") {
      o.verbose = value == "1";
    } else if (name == "data") {
      o.data_dir = value;
    } else {
      return false;
    }
  }
  return true;
}

// A random key that is not a repetition of a shorter one.
std::string RandomKey(int length, std::mt19937_64& random) {
  std::uniform_int_distribution<int> letter(0, 25);
  while (true) {
    std::string key;
    for (int i = 0; i < length; ++i) {
      key.push_back(static_cast<char>('A' + letter(random)));
    }
    // A key such as ABAB enciphers exactly like AB, so its length of 4 could not be told from the
    // cipher text and a correct answer of 2 would count as a miss.
    bool primitive = true;
    // Only proper divisors can be the period of a whole repetition: for length 6 these are 1, 2
    // and 3. With length 1 the loop does not run and any letter passes.
    for (int p = 1; p < length && primitive; ++p) {
      if (length % p != 0) continue;
      bool repeats = true;
      for (int i = p; i < length && repeats; ++i) {
        repeats = key[i] == key[i - p];
      }
      primitive = !repeats;
    }
    if (primitive) return key;
  }
}

// Counts and times summed over trials; division by the trials happens only when printing. main
// adds every trial to two of these, one for the table row and one for the column total.
struct Cell {
  int trials = 0;
  int length_found = 0;
  int key_found = 0;
  double seconds = 0;      // wall clock
  double cpu_seconds = 0;  // of this thread: what a busy machine leaves out
};

// Only the difference between two calls means anything. Work done on other threads is not
// included.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Mean natural log-probability per quadgram, as BreakResult::score.
double QuadgramScore(std::string_view plain, Language language) {
  // The table holds hundredths of a log-probability, hence the division by 100 at the end.
  const int16_t* q = core::analysis::StatsFor(language).quadgram_log_centi;
  double sum = 0;
  // Written as i + 3 < size because size - 3 would wrap for texts under three letters.
  for (size_t i = 0; i + 3 < plain.size(); ++i) {
    int index = 0;
    // The four letters are read as digits in base 26, first letter highest: ABCD gives ((0 * 26 +
    // 1) * 26 + 2) * 26 + 3 = 731. Anything outside A-Z would point to a wrong entry.
    for (size_t k = 0; k < 4; ++k) index = index * 26 + (plain[i + k] - 'A');
    sum += q[index];
  }
  return plain.size() < 4 ? 0 : sum / 100.0 / (plain.size() - 3);
}

// The cells of the automatic variant: the Vigenère family is reported as
// plain Vigenère, so a reversed Vigenère key counts as found when its
// negation is.
bool SameKey(const BreakResult& r, const std::string& key, Variant variant) {
  // Subtracting a key letter equals adding its negation, so both readings give the same plain
  // text: D (3) reversed is X (23) in plain Vigenère. The outer % 26 keeps A as A, where 26 - 0
  // would leave the alphabet.
  if (variant == Variant::kVigenereReversed &&
      r.variant == Variant::kVigenere) {
    std::string negated;
    for (const char c : r.key) {
      negated.push_back(static_cast<char>('A' + (26 - (c - 'A')) % 26));
    }
    return negated == key;
  }
  return r.variant == variant && r.key == key;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: break_eval [--trials=3] [--seed=1] "
                 "[--languages=de,en] [--variants=vigenere,beaufort] "
                 "[--lengths=3-20] [--ratios=3,4,5,8,12,20] "
                 "[--min-letters=40] [--group=1] [--verbose=1] [--data=DIR]\n");
    return 2;
  }
  std::printf("trials per cell: %d, seed %llu, N = max(r*L, %d)\n", o.trials,
              static_cast<unsigned long long>(o.seed), o.min_letters);
  std::printf("cells: key length found %% / whole key found %%\n");
  for (const Language language : o.languages) {
    const std::string text = bench::HeldOutLetters(o.data_dir, language);
    // A file that cannot be read arrives here as an empty text, so this covers both a wrong
    // directory and a file too short to sample from.
    if (text.size() < 2000) {
      std::fprintf(stderr, "no held-out text in %s\n", o.data_dir.c_str());
      return 1;
    }
    for (const Variant variant : o.variants) {
      std::printf("\n%s, %s\n", core::analysis::LanguageName(language),
                  core::analysis::VariantName(variant));
      std::printf("| L |");
      for (const int r : o.ratios) std::printf(" N=%dL |", r);
      std::printf("\n|---|");
      for (size_t k = 0; k < o.ratios.size(); ++k) std::printf("---|");
      std::printf("\n");
      std::vector<Cell> by_ratio(o.ratios.size());
      // Each table has its own generator, so its figures do not depend on which other languages or
      // variants are run. Within a table all draws share it, and changing the lengths, ratios or
      // trials shifts the later ones.
      std::mt19937_64 random(o.seed * 1000003 +
                             static_cast<uint64_t>(language) * 31 +
                             static_cast<uint64_t>(variant));
      // Lengths 3-20 with a group of 5 give the rows 3-7, 8-12, 13-17 and 18-20; the last is cut
      // at max_length.
      for (int from = o.min_length; from <= o.max_length; from += o.group) {
        const int to = std::min(o.max_length, from + o.group - 1);
        std::vector<Cell> row(o.ratios.size());
        for (int length = from; length <= to; ++length) {
          for (size_t k = 0; k < o.ratios.size(); ++k) {
            // With the default minimum, L = 5 and r = 3 give 40 letters instead of 15, while L =
            // 20 and r = 3 give 60. Short keys can thus have the same N in several columns.
            const size_t n = static_cast<size_t>(
                std::max(o.ratios[k] * length, o.min_letters));
            std::uniform_int_distribution<size_t> offset(0, text.size() - n);
            for (int t = 0; t < o.trials; ++t) {
              const std::string key = RandomKey(length, random);
              const std::string_view plain =
                  std::string_view(text).substr(offset(random), n);
              const std::string cipher = bench::Encipher(plain, key, variant);
              BreakOptions options;
              options.language = language;
              options.seed = random();
              // The CPU readings lie inside the wall clock readings, and scoring and printing come
              // after both, so neither counts as breaking time.
              const auto start = std::chrono::steady_clock::now();
              const double cpu_start = ThreadSeconds();
              const BreakResult r = BreakCipher(cipher, options);
              const double cpu_seconds = ThreadSeconds() - cpu_start;
              const double seconds =
                  std::chrono::duration<double>(
                      std::chrono::steady_clock::now() - start)
                      .count();
              // The two scores help to place a miss: a found score above the true one means the
              // wrong reading suits the quadgrams better than the prose does, one below it that
              // the search ended short of the right reading.
              if (o.verbose && !(r.ok && SameKey(r, key, variant))) {
                std::printf(
                    "  miss: N=%zu key %s found %s (%s, %.3f; true %.3f)\n", n,
                    key.c_str(), r.key.c_str(),
                    core::analysis::VariantName(r.variant), r.score,
                    QuadgramScore(plain, language));
              }
              for (Cell* cell : {&row[k], &by_ratio[k]}) {
                ++cell->trials;
                // Kept apart from the key, so a right length with a wrong letter or variant still
                // counts here.
                cell->length_found += r.ok && r.key_length == length;
                cell->key_found += r.ok && SameKey(r, key, variant);
                cell->seconds += seconds;
                cell->cpu_seconds += cpu_seconds;
              }
            }
          }
        }
        if (from == to) {
          std::printf("| %d |", from);
        } else {
          std::printf("| %d-%d |", from, to);
        }
        for (const Cell& cell : row) {
          std::printf(" %.0f / %.0f |", 100.0 * cell.length_found / cell.trials,
                      100.0 * cell.key_found / cell.trials);
        }
        std::printf("\n");
        // Shows each row as soon as it is done, also when the output goes to a file or pipe.
        std::fflush(stdout);
      }
      std::printf("| all |");
      for (const Cell& cell : by_ratio) {
        std::printf(" %.1f / %.1f |", 100.0 * cell.length_found / cell.trials,
                    100.0 * cell.key_found / cell.trials);
      }
      std::printf("\n| ms per break, CPU (wall) |");
      for (const Cell& cell : by_ratio) {
        std::printf(" %.0f (%.0f) |", 1000.0 * cell.cpu_seconds / cell.trials,
                    1000.0 * cell.seconds / cell.trials);
      }
      std::printf("\n");
    }
  }
  return 0;
}
