// How well the attacks on the key modes do on held-out prose: random pieces
// of data/heldout_<language>.txt enciphered by the program's own key step
// and cipher branches (seeded), then attacked with only the language given.
//
//   mode_eval [--parts=autokey,extended,recognition,noise,calibration]
//             [--trials=5]
//             [--seed=1] [--languages=de,en] [--lengths=3-12]
//             [--letters=40,80,160] [--verbose=1] [--data=DIR]
//
// autokey: classic auto-key, every variant, by primer length and N; a trial
//   counts when the whole primer and the whole plain text are right.
// extended: extended auto-key, by keyword length and N; a trial counts
//   when every letter shown is right and every letter the cipher text
//   determines is shown.
// recognition: the key mode recognised, by mode and N.
// noise: random letters and stream-key cipher texts; how often any attack
//   claims a plain text (it should never).
// calibration: what the periodic breaker and the classic auto-key attack fit
//   to random letters, first with the key length given (r = L / N free key
//   letters per letter; a quadratic in r fitted to the means is the noise
//   curve), then with the length unknown, as the recognition runs them (how
//   far the best of all lengths lies above the curve). Prints the constants
//   of plausibility.cpp for each language.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/heldout.h"
#include "bench/program_cipher.h"
#include "core/analysis/autokey_attack.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/plausibility.h"
#include "core/random_source.h"

namespace {

using core::analysis::Language;
using core::analysis::Variant;

// The calibration is not among the default parts and has to be asked for. min_length and
// max_length bound the primers and keywords of the first three parts; the noise part does not use
// them and the calibration has key lengths of its own. MODE_EVAL_DATA_DIR has to be defined as a
// macro.
struct Options {
  std::vector<std::string> parts = {"autokey", "extended", "recognition",
                                    "noise"};
  int trials = 5;
  uint64_t seed = 1;
  std::vector<Language> languages = {Language::kGerman, Language::kEnglish};
  int min_length = 3;
  int max_length = 12;
  std::vector<int> letters = {40, 80, 160};
  bool verbose = false;
  std::string data_dir = MODE_EVAL_DATA_DIR;
};

// Empty input gives an empty list, and a comma at the end adds no empty part.
std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> parts;
  std::stringstream in{std::string(list)};
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

// Returns false at the first argument that is not --name=value or has a value it refuses, and main
// then shows the usage. Numbers that are merely too small are raised to their minimum instead,
// except the lengths, which are refused.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const size_t eq = arg.find('=');
    if (arg.substr(0, 2) != "--" || eq == std::string_view::npos) return false;
    const std::string name(arg.substr(2, eq - 2));
    const std::string value(arg.substr(eq + 1));
    if (name == "parts") {
      // Part names are not checked here: a name that no call of Wants asks for selects nothing.
      o.parts = Split(value);
    } else if (name == "trials") {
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
    } else if (name == "lengths") {
      // "3-12" sets both ends; a single number such as "5" sets both to 5. A value that starts
      // with the dash gives a lower end of 0 and is refused below.
      const size_t dash = value.find('-');
      o.min_length = std::atoi(value.substr(0, dash).c_str());
      o.max_length = dash == std::string::npos
                         ? o.min_length
                         : std::atoi(value.substr(dash + 1).c_str());
      if (o.min_length < 1 || o.max_length < o.min_length ||
          o.max_length > core::analysis::kMaxPrimerLength) {
        return false;
      }
    } else if (name == "letters") {
      o.letters.clear();
      for (const std::string& r : Split(value)) {
        // Text that is no number reads as 0 and so becomes 8 letters.
        o.letters.push_back(std::max(8, std::atoi(r.c_str())));
      }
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

bool Wants(const Options& o, std::string_view part) {
  return std::find(o.parts.begin(), o.parts.end(), part) != o.parts.end();
}

// Unlike the keys of break_eval, a repetition such as ABAB may come out. No table here scores the
// length of a repeated key, so it does no harm.
std::string RandomLetters(int length, std::mt19937_64& random) {
  std::uniform_int_distribution<int> letter(0, 25);
  std::string text;
  for (int i = 0; i < length; ++i) {
    text.push_back(static_cast<char>('A' + letter(random)));
  }
  return text;
}

// Meant for differences around one call. It counts the calling thread only, so other load on the
// machine hardly shows.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// What counts as right is up to the caller: a solved text in most tables, a claimed plain text in
// the noise table. The worst time is kept beside the sum because a mean hides single slow
// searches.
struct Cell {
  int trials = 0;
  int right = 0;
  double cpu_seconds = 0;
  double worst_cpu = 0;
  void Add(bool ok, double cpu) {
    ++trials;
    right += ok;
    cpu_seconds += cpu;
    worst_cpu = std::max(worst_cpu, cpu);
  }
  // A cell can stay empty where the extended auto-key skips a text too short for its keyword; it
  // then shows 0 instead of dividing by zero.
  double Percent() const { return trials ? 100.0 * right / trials : 0; }
};

// Two evaluations pick from this list with t % 3 and run a multiple of three trials, so each
// variant gets an equal share. A change in the number of entries has to be carried over to those
// places.
const Variant kVariants[] = {Variant::kVigenere, Variant::kVigenereReversed,
                             Variant::kBeaufort};

// One row per primer length, one column per N. Each trial draws a primer and a piece of prose,
// enciphers it through the program's own steps, and times BreakAutoKey alone. Results go into the
// row and the column total together.
void EvaluateAutoKey(const Options& o, Language language,
                     const std::string& text) {
  std::printf("\nAuto-Key - Klassisch, %s: primer and plain text right, %%\n",
              core::analysis::LanguageName(language));
  std::printf("| primer |");
  for (const int n : o.letters) std::printf(" N=%d |", n);
  std::printf("\n|---|");
  for (size_t k = 0; k < o.letters.size(); ++k) std::printf("---|");
  std::printf("\n");
  // Every evaluation seeds its own generator with its own multiplier, so a table comes out the
  // same whichever other parts are selected.
  std::mt19937_64 random(o.seed * 7919 + static_cast<uint64_t>(language));
  // ProgramEncipher takes a random source whatever the mode; the fixed seed keeps runs repeatable.
  core::SeededRandomSource unused(1);
  std::vector<Cell> total(o.letters.size());
  for (int length = o.min_length; length <= o.max_length; ++length) {
    std::vector<Cell> row(o.letters.size());
    for (size_t k = 0; k < o.letters.size(); ++k) {
      const size_t n = static_cast<size_t>(o.letters[k]);
      // The upper bound is inclusive, so the last possible piece ends on the last letter. It
      // presumes that N is not larger than the text.
      std::uniform_int_distribution<size_t> offset(0, text.size() - n);
      for (int t = 0; t < o.trials; ++t) {
        // Each variant gets its own primer and piece, so a cell holds three times the trials asked
        // for: 15 with the default of 5.
        for (const Variant variant : kVariants) {
          bench::ProgramSettings settings;
          settings.key_mode = core::kClassicAutoKey;
          settings.variant = variant;
          settings.keyword = RandomLetters(length, random);
          const std::string plain = text.substr(offset(random), n);
          const std::string cipher =
              bench::ProgramEncipher(plain, settings, unused);
          core::analysis::AutoKeyOptions options;
          options.language = language;
          options.seed = random();
          const double start = ThreadSeconds();
          const core::analysis::AutoKeyResult r =
              core::analysis::BreakAutoKey(cipher, options);
          const double cpu = ThreadSeconds() - start;
          // The variant has to match as well as the primer and the text, and one wrong letter
          // anywhere makes the trial a miss.
          const bool ok = r.ok && r.primer == settings.keyword &&
                          r.plaintext == plain && r.variant == variant;
          // Prints the fit of the found text next to that of the real one, on the same scale, so
          // that a search misled by a better-scoring wrong text can be told from one that missed
          // the better text.
          if (o.verbose && !ok) {
            std::printf(
                "  miss: N=%zu %s primer %s found %s (%s, L=%d, fit %.2f; "
                "true %.2f)\n",
                n, core::analysis::VariantName(variant),
                settings.keyword.c_str(), r.primer.c_str(),
                core::analysis::VariantName(r.variant), r.primer_length, r.fit,
                core::analysis::LanguageFit(
                    core::analysis::MeanQuadgramLog(plain, language),
                    language));
          }
          row[k].Add(ok, cpu);
          total[k].Add(ok, cpu);
        }
      }
    }
    std::printf("| %d |", length);
    for (const Cell& cell : row) std::printf(" %.0f |", cell.Percent());
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("| all |");
  for (const Cell& cell : total) std::printf(" %.1f |", cell.Percent());
  std::printf("\n| ms CPU per break, mean (worst) |");
  // The mean covers all primer lengths of the column and the worst is the single slowest break
  // among them.
  for (const Cell& cell : total) {
    std::printf(" %.0f (%.0f) |", 1000.0 * cell.cpu_seconds / cell.trials,
                1000.0 * cell.worst_cpu);
  }
  std::printf("\n");
}

// The positions (0-based) the cipher text cannot tell: those under the
// keyword (with P = 1 its first letter is overwritten, not used).
bool UnderKeyword(size_t j, int insert_position, int keyword_length) {
  // P counts from 1 and j from 0. P = 5 with 4 letters covers j = 4 to 7; P = 1 with 4 letters
  // covers only 1 to 3, so position 0 counts as one the cipher text can tell.
  const size_t first =
      static_cast<size_t>(insert_position == 1 ? 1 : insert_position - 1);
  const size_t end = static_cast<size_t>(insert_position - 1 + keyword_length);
  return j >= first && j < end;
}

// Letters this close to the keyword block may read as text or as block
// alike; the attack may leave them unknown.
constexpr int kEdge = 3;

// UnderKeyword's range widened by kEdge on both sides: P = 5 with 4 letters gives j = 1 to 10. The
// arithmetic is signed because the lower bound can fall below zero, as with P = 1, where it is -2.
bool NearKeyword(size_t j, int insert_position, int keyword_length) {
  const int first = insert_position == 1 ? 1 : insert_position - 1;
  const int end = insert_position - 1 + keyword_length;
  const int at = static_cast<int>(j);
  return at >= first - kEdge && at < end + kEdge;
}

// Here a result may be partial, as letters under the keyword cannot be recovered. The table
// therefore asks three things: whether what is shown is right, whether enough is shown, and what
// share of the recoverable letters is shown. The first two are yes or no per trial, the third is a
// mean of shares.
void EvaluateExtended(const Options& o, Language language,
                      const std::string& text) {
  std::printf(
      "\nAuto-Key - Erweitert, %s: all shown letters right %% / also every "
      "letter more than %d places from the keyword shown %% / letters "
      "outside the keyword shown, mean %%\n",
      core::analysis::LanguageName(language), kEdge);
  std::printf("| keyword |");
  for (const int n : o.letters) std::printf(" N=%d |", n);
  std::printf("\n|---|");
  for (size_t k = 0; k < o.letters.size(); ++k) std::printf("---|");
  std::printf("\n");
  std::mt19937_64 random(o.seed * 6007 + static_cast<uint64_t>(language));
  core::SeededRandomSource unused(1);
  // Both cells receive the same trials and times and differ only in what counts as right. coverage
  // is a sum of shares and has to be divided by the trials of shown_right.
  struct Tally {
    Cell shown_right;
    Cell complete;
    double coverage = 0;
  };
  std::vector<Tally> total(o.letters.size());
  for (int length = o.min_length; length <= o.max_length; ++length) {
    std::vector<Tally> row(o.letters.size());
    for (size_t k = 0; k < o.letters.size(); ++k) {
      const size_t n = static_cast<size_t>(o.letters[k]);
      // Leaves at least one position to draw below. With N = 8 a keyword of 6 letters still runs,
      // always from position 1, while 7 letters are skipped.
      if (n < static_cast<size_t>(length) + 2) continue;
      std::uniform_int_distribution<size_t> offset(0, text.size() - n);
      // The upper limit keeps two letters of text behind the keyword: N = 40 and L = 3 allow
      // positions 1 to 36. For longer texts the limit of 100 takes over, as with N = 160 and L =
      // 12, where the room would reach 147.
      std::uniform_int_distribution<int> position(
          1, std::min<int>(100, static_cast<int>(n) - length - 1));
      std::uniform_int_distribution<int> letter(0, 25);
      for (int t = 0; t < o.trials; ++t) {
        for (const Variant variant : kVariants) {
          bench::ProgramSettings settings;
          settings.key_mode = core::kExtendedAutoKey;
          settings.variant = variant;
          settings.keyword = RandomLetters(length, random);
          settings.insert_position = position(random);
          settings.blender = static_cast<char>('A' + letter(random));
          const std::string plain = text.substr(offset(random), n);
          const std::string cipher =
              bench::ProgramEncipher(plain, settings, unused);
          core::analysis::ExtendedAutoKeyOptions options;
          options.language = language;
          const double start = ThreadSeconds();
          const core::analysis::ExtendedAutoKeyResult r =
              core::analysis::BreakExtendedAutoKey(cipher, options);
          const double cpu = ThreadSeconds() - start;
          // An attack that gives up shows no wrong letter, yet it must not pass as right, so the
          // flag starts from r.ok.
          bool right = r.ok;
          size_t determinable = 0;
          size_t shown = 0;
          bool far_missing = !r.ok;
          // With r.ok in the condition the plain text of a failed attack is never read.
          for (size_t j = 0; j < n && r.ok; ++j) {
            const bool under =
                UnderKeyword(j, settings.insert_position, length);
            determinable += !under;
            if (r.plaintext[j] == core::analysis::kUnknownLetter) {
              // A gap counts against the attack only if the letter is both recoverable and clear
              // of the keyword's edges. Gaps never touch the first figure, which judges shown
              // letters alone.
              if (!under && !NearKeyword(j, settings.insert_position, length)) {
                far_missing = true;
              }
              continue;
            }
            // Letters shown under the keyword are checked too: a wrong one spoils the trial, but a
            // right one does not raise the coverage, since only recoverable positions are counted
            // there.
            right = right && r.plaintext[j] == plain[j];
            shown += !under;
          }
          // The loop did not run, so this is still 0; setting it to n makes the share 0 / n
          // instead of 0 / 0.
          if (!r.ok) determinable = n;
          // Stricter than the first figure: everything shown is right and nothing is missing away
          // from the keyword. A failed attack counts as neither.
          const bool complete = right && !far_missing;
          if (o.verbose && !complete) {
            std::printf(
                "  miss: N=%zu %s P=%d L=%d b=%c; found P=%d%s L=%d b=%c "
                "(%s) right %d shown %zu/%zu fit %.2f\n",
                n, core::analysis::VariantName(variant),
                settings.insert_position, length, settings.blender,
                r.insert_position, r.insert_position_known ? "" : "?",
                r.keyword_length, r.blender,
                core::analysis::VariantName(r.variant), right, shown,
                determinable, r.fit);
          }
          for (Tally* tally : {&row[k], &total[k]}) {
            tally->shown_right.Add(right, cpu);
            tally->complete.Add(complete, cpu);
            tally->coverage += static_cast<double>(shown) / determinable;
          }
        }
      }
    }
    std::printf("| %d |", length);
    // The three figures per column follow the order in the heading. The last one checks for an
    // empty cell itself, as Percent does for the other two.
    for (const Tally& tally : row) {
      std::printf(" %.0f / %.0f / %.0f |", tally.shown_right.Percent(),
                  tally.complete.Percent(),
                  tally.shown_right.trials
                      ? 100.0 * tally.coverage / tally.shown_right.trials
                      : 0.0);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("| all |");
  for (const Tally& tally : total) {
    std::printf(" %.1f / %.1f / %.1f |", tally.shown_right.Percent(),
                tally.complete.Percent(),
                tally.shown_right.trials
                    ? 100.0 * tally.coverage / tally.shown_right.trials
                    : 0.0);
  }
  std::printf("\n| ms CPU per break, mean (worst) |");
  for (const Tally& tally : total) {
    // Either cell would do, as both were given the same times.
    const Cell& cell = tally.shown_right;
    std::printf(" %.1f (%.1f) |", 1000.0 * cell.cpu_seconds / cell.trials,
                1000.0 * cell.worst_cpu);
  }
  std::printf("\n");
}

// One row for each mode the program lists, so a mode added to core::KeyModes gets a row of its
// own. The settings are filled in for whatever mode is on trial, and RecogniseKeyMode is told only
// the language and a seed. The repeated keyword is also scored on its plain text, in a row below
// the modes.
void EvaluateRecognition(const Options& o, Language language,
                         const std::string& text) {
  std::printf("\nKey mode recognised, %s, %%\n",
              core::analysis::LanguageName(language));
  std::printf("| Key-Verwendung |");
  for (const int n : o.letters) std::printf(" N=%d |", n);
  std::printf("\n|---|");
  for (size_t k = 0; k < o.letters.size(); ++k) std::printf("---|");
  std::printf("\n");
  std::mt19937_64 random(o.seed * 3571 + static_cast<uint64_t>(language));
  std::vector<Cell> total(o.letters.size());
  // The repeated keyword: besides the mode, the whole plain text right.
  std::vector<Cell> repeater_plain(o.letters.size());
  for (const core::KeyModeRow& row : core::KeyModes()) {
    std::vector<Cell> cells(o.letters.size());
    for (size_t k = 0; k < o.letters.size(); ++k) {
      const size_t n = static_cast<size_t>(o.letters[k]);
      std::uniform_int_distribution<size_t> offset(0, text.size() - n);
      std::uniform_int_distribution<int> length(o.min_length, o.max_length);
      std::uniform_int_distribution<int> letter(0, 25);
      // Three times the trials with the variant taken from t % 3, so each variant gets exactly
      // o.trials runs per cell.
      for (int t = 0; t < o.trials * 3; ++t) {
        bench::ProgramSettings settings;
        settings.key_mode = row.mode;
        settings.variant = kVariants[t % 3];
        settings.keyword = RandomLetters(length(random), random);
        settings.blender = static_cast<char>('A' + letter(random));
        // The highest start position that still leaves two letters after the keyword: N = 40 with
        // 12 letters gives 27. A keyword too long for the text makes this zero or negative, and
        // the max(1, ...) below then leaves position 1 and a valid divisor.
        const int room =
            static_cast<int>(n) - static_cast<int>(settings.keyword.size()) - 1;
        // Keywords set in from positions 1..100 (as far as the text
        // allows), for the repeater as for the extended auto-key.
        settings.insert_position =
            row.mode == core::kExtendedAutoKey || row.mode == core::kKeyRepeater
                ? 1 + static_cast<int>(random() %
                                       std::max(1, std::min(100, room)))
                : 1;
        // Drawn from the same prose as the plain text but at an offset of its own, and set
        // whatever the mode.
        settings.running_key = text.substr(offset(random), n);
        // A new seed in each trial, so that no two trials are meant to share a key stream. The
        // seed is cut to 32 bits.
        core::SeededRandomSource stream(static_cast<uint32_t>(random()));
        const std::string plain = text.substr(offset(random), n);
        const std::string cipher =
            bench::ProgramEncipher(plain, settings, stream);
        core::analysis::KeyModeOptions options;
        options.language = language;
        options.seed = random();
        const double start = ThreadSeconds();
        const core::analysis::KeyModeResult r =
            core::analysis::RecogniseKeyMode(cipher, options);
        const double cpu = ThreadSeconds() - start;
        // Only the mode is judged here; a right mode with a wrong key or text still counts.
        const bool ok = r.mode == row.mode;
        if (o.verbose && !ok) {
          std::printf("  miss: N=%zu %s (%s, key %zu, from %d) taken for %s\n",
                      n, row.name,
                      core::analysis::VariantName(settings.variant),
                      settings.keyword.size(), settings.insert_position,
                      core::FindKeyMode(r.mode)->name);
          // For a running key taken for something else, this shows whether the attack was tried at
          // all, how its evidence compares with what it needed, and whether one of the auto-key
          // attacks found a plausible text instead.
          if (row.mode == core::kRunningKey) {
            const core::analysis::KeyModeEvidence& e = r.evidence;
            std::printf(
                "    running: %s, evidence %.1f (needs %.1f); classic: %s, "
                "primer %d, fit %.2f; extended: %s, fit %.2f\n",
                e.running_tried ? "tried" : "not tried", e.running_evidence,
                e.running_needed_evidence,
                r.autokey.ok ? "plausible" : "not plausible",
                r.autokey.primer_length, r.autokey.fit,
                r.extended.ok ? "plausible" : "not plausible", r.extended.fit);
          }
          // Shows what the extended attack settled on and how sure it was, beside the classic
          // attack as its rival.
          if (row.mode == core::kExtendedAutoKey) {
            std::printf(
                "    extended: %s, from %d (%s), keyword %d letters (%s), "
                "fit %.2f; classic: %s, primer %d, fit %.2f\n",
                r.extended.ok ? "plausible" : "not plausible",
                r.extended.insert_position,
                r.extended.insert_position_known ? "sure" : "not sure",
                r.extended.keyword_length,
                r.extended.keyword_length_known ? "sure" : "not sure",
                r.extended.fit, r.autokey.ok ? "plausible" : "not plausible",
                r.autokey.primer_length, r.autokey.fit);
          }
        }
        cells[k].Add(ok, cpu);
        total[k].Add(ok, cpu);
        if (row.mode == core::kKeyRepeater) {
          // The text is compared only when the mode was recognised. A wrong mode counts as unread,
          // so this row can never exceed the repeater's own row in the same column.
          const bool read = ok && r.repeater.plaintext == plain;
          if (o.verbose && ok && !read) {
            std::printf(
                "  plain text wrong: N=%zu from %d (%s, key %zu), found "
                "from %d\n",
                n, settings.insert_position,
                core::analysis::VariantName(settings.variant),
                settings.keyword.size(), r.repeater.insert_position);
          }
          repeater_plain[k].Add(read, cpu);
        }
      }
    }
    std::printf("| %s |", row.name);
    for (const Cell& cell : cells) std::printf(" %.0f |", cell.Percent());
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("| Key-Repeater, plain text whole |");
  for (const Cell& cell : repeater_plain)
    std::printf(" %.0f |", cell.Percent());
  // This total covers the modes alone; the plain text row above it is not included.
  std::printf("\n| all |");
  for (const Cell& cell : total) std::printf(" %.1f |", cell.Percent());
  std::printf("\n| ms CPU per recognition, mean (worst) |");
  for (const Cell& cell : total) {
    std::printf(" %.0f (%.0f) |", 1000.0 * cell.cpu_seconds / cell.trials,
                1000.0 * cell.worst_cpu);
  }
  std::printf("\n");
}

// Runs the full recognition on texts without a readable solution and counts how often each attack
// takes its result for plain text. Low figures are good in the first four result columns; in the
// last one, taking the text for a stream key is the wanted answer.
void EvaluateNoise(const Options& o, Language language,
                   const std::string& text) {
  std::printf(
      "\nNoise, %s: plain text claimed %% by the periodic breaker, the "
      "classic and the extended auto-key (best fit seen), the running key "
      "(most its evidence came above what it needs, nats), and recognised "
      "as a stream %%\n",
      core::analysis::LanguageName(language));
  std::printf(
      "| text | N | trials | periodic | classic | extended | running | "
      "taken for Stromchiffre |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  std::mt19937_64 random(o.seed * 104729 + static_cast<uint64_t>(language));
  // Letters without any source first, then prose under the stream key, which also shows whether
  // real text leaves a trace behind.
  for (const bool stream : {false, true}) {
    for (const int n : o.letters) {
      // In these cells the right count stands for claims made, so Percent is a rate of false
      // alarms except for stream_taken.
      Cell periodic, classic, extended, running, stream_taken;
      double periodic_fit = -1, classic_fit = -1, extended_fit = -1;
      // Starts far below any real difference. If the running key attack was not tried in any trial
      // of the line, this start value is what gets printed.
      double running_fit = -1e9;
      // Six times the trials, 30 by default, because a rare false claim needs more samples to show
      // up.
      const int trials = o.trials * 6;
      for (int t = 0; t < trials; ++t) {
        std::string cipher;
        if (stream) {
          // Prose under the program's stream key.
          std::uniform_int_distribution<size_t> offset(0, text.size() - n);
          core::SeededRandomSource source(static_cast<uint32_t>(random()));
          bench::ProgramSettings settings;
          settings.key_mode = core::kStreamKey;
          settings.variant = kVariants[t % 3];
          cipher = bench::ProgramEncipher(text.substr(offset(random), n),
                                          settings, source);
        } else {
          cipher = RandomLetters(n, random);
        }
        core::analysis::KeyModeOptions options;
        options.language = language;
        options.seed = random();
        const double start = ThreadSeconds();
        const core::analysis::KeyModeResult r =
            core::analysis::RecogniseKeyMode(cipher, options);
        const double cpu = ThreadSeconds() - start;
        const core::analysis::KeyModeEvidence& e = r.evidence;
        // One recognition feeds all five cells. The claims are read from the evidence of each
        // attack, not from the mode finally chosen, so several can be set in the same trial.
        periodic.Add(e.repeater_plausible, cpu);
        classic.Add(e.autokey_plausible, cpu);
        extended.Add(e.extended_plausible, cpu);
        running.Add(e.running_plausible, cpu);
        stream_taken.Add(r.mode == core::kStreamKey, cpu);
        periodic_fit = std::max(periodic_fit, e.repeater_fit);
        classic_fit = std::max(classic_fit, e.autokey_fit);
        extended_fit = std::max(extended_fit, e.extended_fit);
        // Without this test the evidence of an attack that never ran would enter the maximum.
        // Above zero means that it passed its threshold.
        if (e.running_tried) {
          running_fit = std::max(
              running_fit, e.running_evidence - e.running_needed_evidence);
        }
        // Printed for each trial, not only for false claims, to show how the measures spread on
        // noise.
        if (o.verbose) {
          std::printf(
              "  N=%d IC %.4f period %d (%.4f) lag %d (%.4f) fits "
              "%.2f %.2f %.2f\n",
              n, e.index_of_coincidence, e.best_period, e.best_column_index,
              e.best_lag, e.best_lag_index, e.repeater_fit, e.autokey_fit,
              e.extended_fit);
        }
      }
      std::printf(
          "| %s | %d | %d | %.1f (%.2f) | %.1f (%.2f) | %.1f (%.2f) | %.1f "
          "(%+.1f) | %.1f |\n",
          stream ? "Stromchiffre" : "random letters", n, trials,
          periodic.Percent(), periodic_fit, classic.Percent(), classic_fit,
          extended.Percent(), extended_fit, running.Percent(), running_fit,
          stream_taken.Percent());
      std::fflush(stdout);
    }
  }
}

// Least squares a + b r + c r^2 through the points (r, y).
std::array<double, 3> FitQuadratic(
    const std::vector<std::pair<double, double>>& points) {
  // Normal equations of the 3x3 system, solved by Cramer's rule.
  double s[5] = {};
  // s[k] sums r^k and t[k] sums y * r^k. The points (0, 1), (1, 2), (2, 5) give s = 3, 3, 5, 9, 17
  // and t = 8, 12, 22.
  double t[3] = {};
  for (const auto& [r, y] : points) {
    double power = 1;
    // The powers run up to r^4 because the matrix needs them; the right-hand side ends at r^2.
    for (int k = 0; k < 5; ++k) {
      s[k] += power;
      if (k < 3) t[k] += power * y;
      power *= r;
    }
  }
  // Takes the 3x3 matrix row by row and expands along the first row.
  auto det = [](double a, double b, double c, double d, double e, double f,
                double g, double h, double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  // The matrix has s[i + j] in row i and column j. For the three points above d is 4.
  const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
  // Three different values of r are needed for a quadratic. No points at all leave d at 0, and the
  // zero curve is returned instead of dividing by it.
  if (std::abs(d) < 1e-300) return {0, 0, 0};
  // Each coefficient has t in place of its own column. For the points above the determinants are
  // 4, 0 and 4, which over d = 4 give 1, 0 and 1, that is y = 1 + r^2.
  return {det(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d,
          det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d,
          det(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d};
}

// Gathers mean, deviation and maximum without storing the values. Mean and Deviation may be asked
// at any time and give 0 when there is too little to work with.
struct Spread {
  int count = 0;
  double sum = 0;
  double squares = 0;
  double most = -1e9;
  void Add(double x) {
    ++count;
    sum += x;
    squares += x * x;
    most = std::max(most, x);
  }
  double Mean() const { return count ? sum / count : 0; }
  // Divides by the count, not by count - 1: for 1 and 3 the squares sum to 10, and 10 / 2 - 2 * 2
  // = 1. Rounding can push nearly equal values slightly below zero, which the max keeps away from
  // the square root.
  double Deviation() const {
    if (count < 2) return 0;
    const double m = Mean();
    return std::sqrt(std::max(0.0, squares / count - m * m));
  }
};

// The excess over the noise curve that a margin has to cover: mean plus
// this many deviations of what the searches reach with the length unknown.
constexpr double kCoveredDeviations = 4.0;

// Works in two stages that must keep their order. The first fits a noise curve per search with the
// true key length handed over; the second lets the searches choose the length and measures how far
// they rise above that curve. It needs no prose. Index 0 is the periodic breaker and index 1 the
// classic auto-key throughout.
void EvaluateCalibration(const Options& o, Language language) {
  std::printf("\nCalibration on random letters, %s\n",
              core::analysis::LanguageName(language));
  std::mt19937_64 random(o.seed * 15485863 + static_cast<uint64_t>(language));
  const int kKeyLengths[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
  const char* const kNames[2] = {"periodic", "classic"};
  // 1. Key length given: the fit as a function of r, per search.
  std::array<std::vector<std::pair<double, double>>, 2> points;
  std::printf("| search | N | L | r | mean fit | sd | most |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const int n : o.letters) {
    for (const int length : kKeyLengths) {
      // At least three letters per key letter, so r stays at or below 1/3. For N = 40 the lengths
      // up to 12 run, while 15 and 20 are left out.
      if (3 * length > n) continue;
      std::array<Spread, 2> fits;
      const double r = static_cast<double>(length) / n;
      for (int t = 0; t < o.trials; ++t) {
        // Both searches get the same letters, so their fits differ by the search and not by the
        // sample.
        const std::string cipher = RandomLetters(n, random);
        core::analysis::BreakOptions b;
        b.language = language;
        // Giving the length takes the choice among lengths out of the result; what that choice
        // adds is measured in the second stage.
        b.key_length = length;
        b.seed = random();
        const core::analysis::BreakResult pr =
            core::analysis::BreakCipher(cipher, b);
        core::analysis::AutoKeyOptions a;
        a.language = language;
        a.primer_length = length;
        a.seed = random();
        const core::analysis::AutoKeyResult ar =
            core::analysis::BreakAutoKey(cipher, a);
        // The periodic breaker reports a raw quadgram score, which has to be put on the fit scale
        // first; the auto-key result already is a fit.
        const double fit[2] = {core::analysis::LanguageFit(pr.score, language),
                               ar.fit};
        for (int k = 0; k < 2; ++k) {
          fits[k].Add(fit[k]);
          // Single trials go in, not means. As every pair of N and L has the same number of
          // trials, the least squares curve is the same as through the means.
          points[k].emplace_back(r, fit[k]);
        }
      }
      for (int k = 0; k < 2; ++k) {
        std::printf("| %s | %d | %d | %.3f | %.3f | %.3f | %.3f |\n", kNames[k],
                    n, length, r, fits[k].Mean(), fits[k].Deviation(),
                    fits[k].most);
      }
      std::fflush(stdout);
    }
  }
  std::array<std::array<double, 3>, 2> curve;
  for (int k = 0; k < 2; ++k) {
    curve[k] = FitQuadratic(points[k]);
    std::printf("noise curve, %s: %.3f + %.3f r %+.3f r^2\n", kNames[k],
                curve[k][0], curve[k][1], curve[k][2]);
  }
  // 2. Key length unknown, as the recognition runs the searches: how far
  // the chosen length's fit lies above its curve. The margin scales with
  // sqrt(80 / N), the spread of a mean over N letters.
  std::printf(
      "| search | N | trials | mean excess | sd | most | needed at 80 |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  // Holds the largest need over all N, starting from 0. It stays 0 if no N of 80 or more is given,
  // so such a run yields no usable margin.
  std::array<double, 2> margin = {0, 0};
  for (const int n : o.letters) {
    std::array<Spread, 2> excess;
    // Keeps r inside the range the curve was fitted on, since a quadratic can run off quickly
    // beyond its points. With N = 40 a chosen length of 15 gives 0.375 and is cut to 1/3; a length
    // of 0 is treated as 1.
    auto r_of = [n](int length) {
      return std::min(1.0 / 3.0, static_cast<double>(std::max(length, 1)) /
                                     static_cast<double>(n));
    };
    // The fitted curve a + b r + c r^2 in nested form, with a, b and c at indexes 0 to 2.
    auto noise = [&curve](int k, double r) {
      return curve[k][0] + (curve[k][1] + curve[k][2] * r) * r;
    };
    for (int t = 0; t < o.trials * 3; ++t) {
      const std::string cipher = RandomLetters(n, random);
      core::analysis::BreakOptions b;
      b.language = language;
      b.seed = random();
      const core::analysis::BreakResult pr =
          core::analysis::BreakCipher(cipher, b);
      core::analysis::AutoKeyOptions a;
      a.language = language;
      a.seed = random();
      const core::analysis::AutoKeyResult ar =
          core::analysis::BreakAutoKey(cipher, a);
      // A failed search has no score to measure, so the periodic count can be lower than the
      // number of runs; the table prints the real count. The auto-key fit is taken whatever its ok
      // says, because on noise a refusal is the expected answer.
      if (pr.ok) {
        excess[0].Add(core::analysis::LanguageFit(pr.score, language) -
                      noise(0, r_of(pr.key_length)));
      }
      excess[1].Add(ar.fit - noise(1, r_of(ar.primer_length)));
    }
    for (int k = 0; k < 2; ++k) {
      // Brings the excess at N to its equivalent at 80 letters. A mean of 0.10 and a deviation of
      // 0.02 need 0.18 at N = 80; at N = 160 the divisor is 0.707 and the result is about 0.255.
      const double needed =
          (excess[k].Mean() + kCoveredDeviations * excess[k].Deviation()) /
          std::sqrt(80.0 / n);
      // Below 80 letters noise is not told from text by a margin that
      // leaves short plain texts plausible; the margin covers N >= 80.
      if (n >= 80) margin[k] = std::max(margin[k], needed);
      std::printf("| %s | %d | %d | %.3f | %.3f | %.3f | %.3f |\n", kNames[k],
                  n, excess[k].count, excess[k].Mean(), excess[k].Deviation(),
                  excess[k].most, needed);
    }
    std::fflush(stdout);
  }
  // Each line is laid out as a C++ initialiser with its comment, in the order a, b, c, margin.
  for (int k = 0; k < 2; ++k) {
    std::printf(
        "%s, %s: {%.3f, %.3f, %.3f, %.3f},  // noise curve a + b r + c r^2, "
        "margin at 80 letters (mean + %.0f sd of the excess, N >= 80)\n",
        core::analysis::LanguageName(language), kNames[k], curve[k][0],
        curve[k][1], curve[k][2], margin[k], kCoveredDeviations);
  }
}

}  // namespace

// Returns 2 for bad arguments and 1 when a language has no usable held-out text, which ends the
// run even if earlier languages have been printed.
int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: mode_eval [--parts=autokey,extended,recognition,"
                 "noise,calibration] [--trials=5] [--seed=1] "
                 "[--languages=de,en] "
                 "[--lengths=3-12] [--letters=40,80,160] [--verbose=1] "
                 "[--data=DIR]\n");
    return 2;
  }
  std::printf("mode_eval: %d trials per cell and variant, seed %llu\n",
              o.trials, static_cast<unsigned long long>(o.seed));
  for (const Language language : o.languages) {
    const std::string text = bench::HeldOutLetters(o.data_dir, language);
    // An unreadable file comes back as an empty text and is caught here. The test applies to the
    // calibration as well, although that part does not use the text.
    if (text.size() < 2000) {
      std::fprintf(stderr, "no held-out text in %s\n", o.data_dir.c_str());
      return 1;
    }
    // The parts run in this order, whatever the order in the option, and share nothing but the
    // options and the text.
    if (Wants(o, "autokey")) EvaluateAutoKey(o, language, text);
    if (Wants(o, "extended")) EvaluateExtended(o, language, text);
    if (Wants(o, "recognition")) EvaluateRecognition(o, language, text);
    if (Wants(o, "noise")) EvaluateNoise(o, language, text);
    if (Wants(o, "calibration")) EvaluateCalibration(o, language);
  }
  return 0;
}
