// Evaluation of the running-key attack on held-out prose: message and key
// text are two random, separate pieces of data/heldout_<language>.txt
// (never used for the statistics), enciphered with a random procedure of
// the running-key mode (Vigenère or Beaufort); the attack knows only the
// language. A letter counts as right when the attack's plain text or key
// text (whichever fits the message better over the whole text) has it.
//
//   running_eval [--trials=T] [--lengths=50,100,200,400,800] [--seed=S]
//                [--languages=de,en]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/heldout.h"
#include "core/analysis/language.h"
#include "core/analysis/running_key_attack.h"

namespace {

using core::analysis::Language;
using core::analysis::Variant;

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Splits at commas and reads each piece with atoi, so "50,100" gives {50, 100}; an empty text
// gives an empty list.
std::vector<int> ParseList(const std::string& text) {
  std::vector<int> values;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) values.push_back(std::atoi(item.c_str()));
  return values;
}

// Compares only up to the shorter length. main divides the count by the message length, so letters
// missing from a result count as wrong.
size_t Matches(std::string_view a, std::string_view b) {
  size_t same = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) same += a[i] == b[i];
  return same;
}

// Both texts must be capitals A-Z and `key` at least as long as `plain`, since the key is read at
// the message's index and does not repeat.
std::string Encipher(std::string_view plain, std::string_view key,
                     Variant variant) {
  std::string cipher(plain.size(), 'A');
  for (size_t i = 0; i < plain.size(); ++i) {
    const int p = plain[i] - 'A';
    const int k = key[i] - 'A';
    // Vigenère gives 0..50 and Beaufort -25..25, hence the second remainder below: in C++ a
    // remainder keeps the sign of the dividend. Message D (3) under key B (1) gives 4, so E, in
    // Vigenère; in Beaufort it gives -2, then (-2 + 26) % 26 = 24, so Y.
    const int c = variant == Variant::kVigenere ? p + k : k - p;
    cipher[i] = static_cast<char>('A' + ((c % 26) + 26) % 26);
  }
  return cipher;
}

}  // namespace

int main(int argc, char** argv) {
  int trials = 20;
  std::vector<int> lengths = {50, 100, 200, 400, 800};
  uint64_t seed = 1;
  std::vector<Language> languages = {Language::kGerman, Language::kEnglish};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--trials=", 0) == 0) {
      trials = std::atoi(arg.c_str() + 9);
    } else if (arg.rfind("--lengths=", 0) == 0) {
      lengths = ParseList(arg.substr(10));
    } else if (arg.rfind("--seed=", 0) == 0) {
      seed = std::strtoull(arg.c_str() + 7, nullptr, 10);
    } else if (arg.rfind("--languages=", 0) == 0) {
      languages.clear();
      // Searches the whole argument rather than splitting it, so German comes before English in
      // the tables whatever order the option names them in.
      if (arg.find("de") != std::string::npos) {
        languages.push_back(Language::kGerman);
      }
      if (arg.find("en") != std::string::npos) {
        languages.push_back(Language::kEnglish);
      }
    } else {
      std::fprintf(stderr,
                   "options: --trials=T --lengths=a,b,... --seed=S "
                   "--languages=de,en\n");
      return 2;
    }
  }
  std::printf(
      "| language | N | letters right (mean %%) | min / max %% | pairs right "
      "%% | trusted share %% | right among trusted %% | variant right %% | "
      "CPU ms per break | evidence, nats: mean (lowest) |\n"
      "|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Language language : languages) {
    const std::string text =
        bench::HeldOutLetters(BREAK_EVAL_DATA_DIR, language);
    // Seeded anew for each language, so the figures of one do not depend on whether the other is
    // run. The lengths share the generator: changing the number of trials or leaving out a length
    // shifts the draws of those after it.
    std::mt19937_64 random(seed);
    for (const int n : lengths) {
      // With at least 4n letters each half holds 2n or more, which keeps half - n below from
      // wrapping round. A length that fails this gets no row.
      if (text.size() < static_cast<size_t>(4 * n)) continue;
      double right = 0;
      double pairs = 0;
      double trusted = 0;
      double trusted_right = 0;
      double trusted_total = 0;
      double lowest = 1;
      double highest = 0;
      int variant_right = 0;
      double cpu = 0;
      double evidence = 0;
      double least_evidence = 1e300;
      for (int t = 0; t < trials; ++t) {
        // Two pieces that do not overlap.
        const size_t half = text.size() / 2;
        // With 1000 letters and n = 200, half is 500 and pick draws 0..300: the piece from the
        // first half ends at 499 at the latest, the one from the second starts at 500 or later and
        // ends by 999.
        std::uniform_int_distribution<size_t> pick(0, half - n);
        size_t a = pick(random);
        size_t b = half + pick(random);
        if (random() % 2) std::swap(a, b);
        const std::string plain = text.substr(a, n);
        const std::string key = text.substr(b, n);
        const Variant variant =
            random() % 2 ? Variant::kVigenere : Variant::kBeaufort;
        const std::string cipher = Encipher(plain, key, variant);
        core::analysis::RunningKeyOptions options;
        options.language = language;
        const double start = CpuSeconds();
        const core::analysis::RunningKeyResult result =
            core::analysis::BreakRunningKey(cipher, options);
        cpu += CpuSeconds() - start;
        // In Vigenère the sum stays the same when message and key change places, so the cipher
        // text alone cannot show which of the two texts is the message. The better fit decides,
        // once for the whole text.
        const size_t as_plain = Matches(result.plaintext, plain);
        const size_t as_key = Matches(result.key_text, plain);
        const double share =
            static_cast<double>(std::max(as_plain, as_key)) / n;
        right += share;
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
        size_t pair_right = 0;
        for (int i = 0; i < n; ++i) {
          // Here the choice is made letter by letter, so a result that changes streams midway
          // still counts. Message AB and key CD recovered as AD and CB: both pairs are right, one
          // straight and one crossed, while the letter share above is only 1/2.
          const bool straight =
              result.plaintext[i] == plain[i] && result.key_text[i] == key[i];
          const bool crossed =
              result.plaintext[i] == key[i] && result.key_text[i] == plain[i];
          pair_right += straight || crossed;
          // Pooled over the trials of this length, so a trial with more '+' marks weighs more in
          // the final ratio, unlike the shares that are averaged per trial.
          if (result.trusted[i] == '+') {
            trusted_total += 1;
            trusted_right += straight || crossed;
          }
        }
        pairs += static_cast<double>(pair_right) / n;
        trusted += result.trusted_share;
        variant_right += result.variant == variant;
        evidence += result.evidence;
        least_evidence = std::min(least_evidence, result.evidence);
      }
      std::printf(
          "| %s | %d | %.1f | %.0f / %.0f | %.1f | %.1f | %.1f | %.0f | %.0f "
          "| %.1f (%.1f) |\n",
          core::analysis::LanguageName(language), n, 100.0 * right / trials,
          100.0 * lowest, 100.0 * highest, 100.0 * pairs / trials,
          100.0 * trusted / trials,
          trusted_total > 0 ? 100.0 * trusted_right / trusted_total : 0.0,
          100.0 * variant_right / trials, 1000.0 * cpu / trials,
          evidence / trials, least_evidence);
      std::fflush(stdout);
    }
  }
  // What the test between a running key and random letters sees on random
  // letters: the evidence a running key of N letters has to beat.
  std::printf(
      "\n| random letters | N | evidence, nats: mean | sd | highest |\n"
      "|---|---|---|---|---|\n");
  for (const Language language : languages) {
    std::mt19937_64 random(seed + 1);
    for (const int n : lengths) {
      std::vector<double> seen;
      for (int t = 0; t < trials; ++t) {
        std::string cipher(n, 'A');
        for (char& c : cipher) c = static_cast<char>('A' + random() % 26);
        core::analysis::RunningKeyOptions options;
        options.language = language;
        seen.push_back(
            core::analysis::BreakRunningKey(cipher, options).evidence);
      }
      double mean = 0;
      for (const double v : seen) mean += v;
      mean /= trials;
      double spread = 0;
      // The standard deviation with the number of trials as divisor, not one less: evidence 1 and
      // 3 gives mean 2 and spread sqrt(2 / 2) = 1.
      for (const double v : seen) spread += (v - mean) * (v - mean);
      spread = std::sqrt(spread / trials);
      std::printf("| %s | %d | %.1f | %.1f | %.1f |\n",
                  core::analysis::LanguageName(language), n, mean, spread,
                  *std::max_element(seen.begin(), seen.end()));
      std::fflush(stdout);
    }
  }
  return 0;
}
