// `vigenere break` in every --mode and `vigenere analyse` on large cipher
// texts, as whole processes measured from outside by the kernel's
// accounting (wait4): processor time, wall time, peak resident memory,
// the median of a few runs each, against the targets of a run on 10 MiB
// (at most 3 s and 200 MB).
//
//   break_bench [--mib=10] [--runs=3] [--program=PATH]
//
// The texts, written into a temporary folder: random letters (nothing to
// find, every attack runs to its end) and held-out German prose repeated
// to the size, enciphered with a keyword of 9 letters from position 40.
// Lines for scripts:
//   BREAK|text|command|cpu ms|wall ms|peak KiB|exit code
#include <unistd.h>

#include <algorithm>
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
#include "bench/program_cipher.h"
#include "core/random_source.h"

namespace {

using bench::Median;

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::size_t mib = 10;
  int runs = 3;
  std::string program = VIGENERE_PROGRAM;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--mib=", 6) == 0) {
      mib = static_cast<std::size_t>(std::max(1, std::atoi(argv[i] + 6)));
    } else if (std::strncmp(argv[i], "--runs=", 7) == 0) {
      runs = std::max(1, std::atoi(argv[i] + 7));
    } else if (std::strncmp(argv[i], "--program=", 10) == 0) {
      program = argv[i] + 10;
    } else {
      std::fprintf(
          stderr, "usage: break_bench [--mib=N] [--runs=N] [--program=PATH]\n");
      return 2;
    }
  }
  const std::size_t size = mib << 20;
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("break_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);

  std::mt19937 random(1);
  std::string letters(size, 'A');
  for (char& c : letters) c = static_cast<char>('A' + random() % 26);
  const std::string noise = (dir / "random.txt").string();
  Write(noise, letters);

  const std::string& prose =
      bench::HeldOutLetters(BENCH_DATA_DIR, core::analysis::Language::kGerman);
  std::string plain;
  plain.reserve(size);
  while (plain.size() < size) plain += prose;
  plain.resize(size);
  bench::ProgramSettings settings;
  settings.keyword = "GEHEIMNIS";
  settings.insert_position = 40;
  core::SeededRandomSource unused(1);
  const std::string cipher = (dir / "repeater.txt").string();
  Write(cipher, bench::ProgramEncipher(plain, settings, unused));

  std::printf(
      "%zu MiB, %d runs each, medians; target: at most 3 s and "
      "200 MB\n\n",
      mib, runs);
  std::printf("%-12s %-28s %10s %10s %10s %5s  %s\n", "text", "command",
              "cpu ms", "wall ms", "peak MB", "exit", "target");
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
    for (const std::vector<std::string>& call : calls) {
      std::vector<std::string> words = {program};
      words.insert(words.end(), call.begin(), call.end());
      words.push_back(path);
      std::vector<double> cpu;
      std::vector<double> wall;
      long peak = 0;
      int code = 0;
      for (int r = 0; r < runs; ++r) {
        const bench::ProcessRun run =
            bench::RunProcess(words, "", /*quiet=*/true);
        cpu.push_back(run.cpu_ms);
        wall.push_back(run.wall_ms);
        peak = std::max(peak, run.peak_kib);
        code = run.ExitCode();
      }
      std::string command;
      for (const std::string& word : call) command += word + " ";
      const double peak_mb = static_cast<double>(peak) * 1024.0 / 1e6;
      const bool ok = Median(wall) <= 3000 && peak_mb <= 200;
      met = met && ok;
      std::printf("%-12s %-28s %10.0f %10.0f %10.1f %5d  %s\n", name,
                  command.c_str(), Median(cpu), Median(wall), peak_mb, code,
                  ok ? "met" : "missed");
      std::printf("BREAK|%s|%s|%.0f|%.0f|%ld|%d\n", name, command.c_str(),
                  Median(cpu), Median(wall), peak, code);
    }
  }
  fs::remove_all(dir);
  return met ? 0 : 1;
}
