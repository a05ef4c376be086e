// The far tail of the plausibility tests on random letters: thousands of
// random texts a length, each through the periodic breaker with its search
// for an insert position (BreakRepeater) or through the running-key attack,
// and how many of them pass for a plain text. The calibration in mode_eval
// sees some tens of texts a length; a test that lets one text in 3,000
// through shows only here. Prints, per language and length, the texts
// passed and how close the best of them came to what a plain text needs
// (fit or nats above it; positive: passed), with the mean and the spread of
// that distance, and below the table the closest text of each cell (to make
// a test case of one that passed).
//
//   noise_tail [--search=periodic|running] [--trials=3000]
//              [--letters=40,80,120,200] [--languages=de,en] [--threads=T]
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/plausibility.h"
#include "core/analysis/repeater_attack.h"
#include "core/analysis/running_key_attack.h"

namespace {

using core::analysis::Language;

std::vector<std::string> ParseList(const std::string& text) {
  std::vector<std::string> values;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) values.push_back(item);
  return values;
}

// How far the text's best reading lies above what a plain text needs.
double Gap(const std::string& cipher, Language language, bool running,
           uint64_t seed) {
  const int64_t n = static_cast<int64_t>(cipher.size());
  if (running) {
    core::analysis::RunningKeyOptions options;
    options.language = language;
    const core::analysis::RunningKeyResult r =
        core::analysis::BreakRunningKey(cipher, options);
    if (!r.ok) return -1e9;
    const double gap =
        r.evidence - core::analysis::RunningKeyNeededEvidence(n, language);
    // Passing the evidence is not enough when the streams repeat.
    return gap >= 0 && !core::analysis::IsPlausibleRunningKey(r, language)
               ? -1e-9
               : gap;
  }
  core::analysis::BreakOptions options;
  options.language = language;
  options.seed = seed;
  const core::analysis::BreakResult b =
      core::analysis::BreakRepeater(cipher, options);
  if (!b.ok) return -1e9;
  const double gap = core::analysis::LanguageFit(b.score, language) -
                     core::analysis::PlausibleFit(
                         n, core::analysis::FreeKeyLetters(b), language,
                         core::analysis::KeySearch::kPeriodic);
  return gap >= 0 && !core::analysis::IsPlausibleBreak(b, language) ? -1e-9
                                                                    : gap;
}

}  // namespace

int main(int argc, char** argv) {
  std::string search = "periodic";
  int trials = 3000;
  std::vector<std::string> letters = {"40", "80", "120", "200"};
  std::vector<std::string> languages = {"de", "en"};
  int threads =
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&arg](const char* name) -> const char* {
      const std::string prefix = std::string(name) + "=";
      return arg.rfind(prefix, 0) == 0 ? arg.c_str() + prefix.size() : nullptr;
    };
    if (const char* v = value("--search")) {
      search = v;
    } else if (const char* v = value("--trials")) {
      trials = std::atoi(v);
    } else if (const char* v = value("--letters")) {
      letters = ParseList(v);
    } else if (const char* v = value("--languages")) {
      languages = ParseList(v);
    } else if (const char* v = value("--threads")) {
      threads = std::max(1, std::atoi(v));
    } else {
      std::fprintf(stderr,
                   "usage: noise_tail [--search=periodic|running] "
                   "[--trials=3000] [--letters=40,80,120,200] "
                   "[--languages=de,en] [--threads=T]\n");
      return 2;
    }
  }
  const bool running = search == "running";
  std::printf("noise_tail: %s, %d random texts a cell\n\n", search.c_str(),
              trials);
  std::printf(
      "| language | N | passed | closest (above what it needs) | mean | sd |"
      "\n");
  std::printf("|---|---|---|---|---|---|\n");
  std::vector<std::string> closest_texts;
  for (const std::string& name : languages) {
    const Language language =
        name == "en" ? Language::kEnglish : Language::kGerman;
    for (const std::string& count : letters) {
      const int n = std::atoi(count.c_str());
      std::atomic<int> next{0};
      std::atomic<int> passed{0};
      std::mutex mutex;
      double closest = -1e9;
      std::string closest_text;
      double sum = 0;
      double squares = 0;
      int counted = 0;
      std::vector<std::thread> workers;
      for (int w = 0; w < threads; ++w) {
        workers.emplace_back([&] {
          for (int t; (t = next++) < trials;) {
            // The same texts whatever the number of threads.
            std::mt19937_64 random(static_cast<uint64_t>(t) * 7919 +
                                   static_cast<uint64_t>(n) * 31 +
                                   static_cast<uint64_t>(language));
            std::string cipher(static_cast<size_t>(n), 'A');
            for (char& c : cipher) c = static_cast<char>('A' + random() % 26);
            const double gap = Gap(cipher, language, running, random());
            passed += gap >= 0;
            const std::lock_guard<std::mutex> lock(mutex);
            if (gap > closest) {
              closest = gap;
              closest_text = cipher;
            }
            if (gap > -1e8) {
              sum += gap;
              squares += gap * gap;
              ++counted;
            }
          }
        });
      }
      for (std::thread& worker : workers) worker.join();
      const double mean = counted ? sum / counted : 0;
      const double sd =
          counted > 1
              ? std::sqrt(std::max(0.0, (squares - sum * mean) / (counted - 1)))
              : 0;
      std::printf("| %s | %d | %d of %d | %+.3f | %+.3f | %.3f |\n",
                  name.c_str(), n, passed.load(), trials, closest, mean, sd);
      std::fflush(stdout);
      closest_texts.push_back(name + " " + count + ": " + closest_text);
    }
  }
  std::printf("\nThe closest text of each cell:\n");
  for (const std::string& line : closest_texts) {
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
