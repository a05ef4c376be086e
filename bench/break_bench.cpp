// `vigenere break` in every --mode and `vigenere analyse` on large cipher
// texts, as whole processes measured from outside by the kernel's
// accounting (wait4): processor time, wall time, peak resident memory,
// the median of a few runs each, against the targets: at most 3 s for
// every 10 MiB (10 MiB in 3 s, 100 MiB in 30 s, linear) and at most
// 200 MB whatever the size.
//
//   break_bench [--mib=10] [--runs=3] [--program=PATH]
//               [--only=auto,repeater,autokey,extended,running,stream,analyse]
//               [--texts=random,repeater]
//
// The texts, written into a temporary folder a MiB at a time (so that
// --mib=1000 needs no GiB of the bench's own): random letters (nothing to
// find, every attack runs to its end) and held-out German prose repeated
// to the size, enciphered with a keyword of 9 letters from position 40 by
// the engine's piecewise cipher. Lines for scripts:
// Every run's standard output is kept and measured: on the enciphered
// prose, `auto` and `repeater` must find the key (exit 0) and print a plain
// text of the whole length, or the line counts as missed however fast it
// was.
//   BREAK|text|command|cpu ms|wall ms|peak KiB|exit code|output bytes
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/heldout.h"
#include "bench/process_run.h"
#include "core/analysis/variant_settings.h"
#include "core/branches.h"
#include "core/piecewise_cipher.h"
#include "core/random_source.h"

namespace {

using bench::Median;

constexpr std::size_t kChunk = 1 << 20;

bool Listed(const std::string& list, const std::string& name) {
  if (list.empty()) return true;
  return ("," + list + ",").find("," + name + ",") != std::string::npos;
}

// `size` random letters A-Z.
void WriteRandom(const std::string& path, std::size_t size) {
  std::ofstream file(path, std::ios::binary);
  std::mt19937 random(1);
  std::string letters;
  for (std::size_t done = 0; done < size; done += letters.size()) {
    letters.assign(std::min(kChunk, size - done), 'A');
    for (char& c : letters) c = static_cast<char>('A' + random() % 26);
    file << letters;
  }
}

// The prose repeated to `size` letters, enciphered in pieces as `vigenere
// encode -k GEHEIMNIS -p 40` does it.
void WriteRepeater(const std::string& path, std::size_t size) {
  const std::string& prose =
      bench::HeldOutLetters(BENCH_DATA_DIR, core::analysis::Language::kGerman);
  core::KeySettings settings = core::analysis::DecodingSettings(
      core::analysis::Variant::kVigenere, "GEHEIMNIS", 40);
  settings.Direction = core::kEncode;
  const int branch = core::ChooseBranch(settings).branch;
  core::InputSummary summary;
  summary.length = size;
  core::SeededRandomSource unused(1);
  core::PiecewiseCipher cipher(settings, branch, summary, unused);
  std::ofstream file(path, std::ios::binary);
  std::string plain;
  std::string out;
  std::size_t from = 0;  // where in the prose the next piece starts
  for (std::size_t done = 0; done < size; done += plain.size()) {
    plain.clear();
    const std::size_t n = std::min(kChunk, size - done);
    while (plain.size() < n) {
      const std::size_t take = std::min(n - plain.size(), prose.size() - from);
      plain.append(prose, from, take);
      from = (from + take) % prose.size();
    }
    out.resize(plain.size());
    cipher.Feed(plain, {}, out.data(), nullptr);
    file << out;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  std::size_t mib = 10;
  int runs = 3;
  std::string program = VIGENERE_PROGRAM;
  std::string only;
  std::string texts;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--mib=", 6) == 0) {
      mib = static_cast<std::size_t>(std::max(1, std::atoi(argv[i] + 6)));
    } else if (std::strncmp(argv[i], "--runs=", 7) == 0) {
      runs = std::max(1, std::atoi(argv[i] + 7));
    } else if (std::strncmp(argv[i], "--program=", 10) == 0) {
      program = argv[i] + 10;
    } else if (std::strncmp(argv[i], "--only=", 7) == 0) {
      only = argv[i] + 7;
    } else if (std::strncmp(argv[i], "--texts=", 8) == 0) {
      texts = argv[i] + 8;
    } else {
      std::fprintf(stderr,
                   "usage: break_bench [--mib=N] [--runs=N] [--program=PATH] "
                   "[--only=MODE,...] [--texts=random,repeater]\n");
      return 2;
    }
  }
  const std::size_t size = mib << 20;
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("break_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);

  const std::string noise = (dir / "random.txt").string();
  if (Listed(texts, "random")) WriteRandom(noise, size);
  const std::string cipher = (dir / "repeater.txt").string();
  if (Listed(texts, "repeater")) WriteRepeater(cipher, size);
  // The time target grows with the text, the memory target does not.
  const double wall_target_ms =
      3000.0 * std::max(1.0, static_cast<double>(mib) / 10.0);

  std::printf(
      "%zu MiB, %d runs each, medians; target: at most %.0f s and "
      "200 MB\n\n",
      mib, runs, wall_target_ms / 1000.0);
  std::printf("%-12s %-28s %10s %10s %10s %5s %10s  %s\n", "text", "command",
              "cpu ms", "wall ms", "peak MB", "exit", "output MB", "target");
  bool met = true;
  const std::vector<std::vector<std::string>> calls = {
      {"break", "--mode", "auto"},
      {"break", "--mode", "repeater"},
      {"break", "--mode", "autokey"},
      {"break", "--mode", "extended"},
      {"break", "--mode", "running"},
      {"break", "--mode", "stream"},
      {"analyse"}};
  for (const auto& [name, path] :
       {std::pair{"random", noise}, std::pair{"repeater", cipher}}) {
    if (!Listed(texts, name)) continue;
    for (const std::vector<std::string>& call : calls) {
      if (!Listed(only, call.back())) continue;
      std::vector<std::string> words = {program};
      words.insert(words.end(), call.begin(), call.end());
      words.push_back(path);
      std::vector<double> cpu;
      std::vector<double> wall;
      long peak = 0;
      int code = 0;
      std::uintmax_t output_bytes = 0;
      const std::string output = (dir / "output.txt").string();
      for (int r = 0; r < runs; ++r) {
        const bench::ProcessRun run =
            bench::RunProcess(words, "", /*quiet=*/true, output);
        output_bytes = fs::file_size(output);
        cpu.push_back(run.cpu_ms);
        wall.push_back(run.wall_ms);
        peak = std::max(peak, run.peak_kib);
        code = run.ExitCode();
      }
      std::string command;
      for (const std::string& word : call) command += word + " ";
      const double peak_mb = static_cast<double>(peak) * 1024.0 / 1e6;
      // The plain text of the whole cipher text, letters and line breaks.
      const bool must_break =
          std::string(name) == "repeater" &&
          (call.back() == "auto" || call.back() == "repeater");
      const bool broke = code == 0 && output_bytes >= size;
      const bool ok = Median(wall) <= wall_target_ms && peak_mb <= 200 &&
                      (!must_break || broke);
      met = met && ok;
      std::printf(
          "%-12s %-28s %10.0f %10.0f %10.1f %5d %10.1f  %s\n", name,
          command.c_str(), Median(cpu), Median(wall), peak_mb, code,
          static_cast<double>(output_bytes) / 1e6,
          ok ? "met" : (must_break && !broke ? "no plain text" : "missed"));
      std::printf("BREAK|%s|%s|%.0f|%.0f|%ld|%d|%ju\n", name, command.c_str(),
                  Median(cpu), Median(wall), peak, code, output_bytes);
    }
  }
  fs::remove_all(dir);
  return met ? 0 : 1;
}
