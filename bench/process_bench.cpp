// Whole processes side by side: each command runs once to warm up, then
// the commands take turns for a number of rounds, and every run is
// measured from outside by the kernel's accounting (wait4): processor time
// (user and system), wall time and peak resident memory. Prints each
// command's medians and, for every command after the first, the median of
// the ratios first ÷ that command, round by round, so that a machine whose
// speed drifts still gives a sound ratio.
//
//   process_bench [--runs=N] 'COMMAND' ['COMMAND' ...]
//
// A command is split at blanks (no quoting); a word "<FILE" makes FILE its
// standard input. Standard output goes to /dev/null. Lines for scripts:
//   PROCESS|index|command|cpu ms|wall ms|peak KiB
//   RATIO|index|cpu ratio|wall ratio

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench/process_run.h"

namespace {

struct Command {
  std::string text;
  std::vector<std::string> words;
  std::string input;  // standard input, or "" for /dev/null
};

Command ParseCommand(const std::string& text) {
  Command command;
  command.text = text;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (word.size() > 1 && word[0] == '<') {
      command.input = word.substr(1);
    } else {
      command.words.push_back(word);
    }
  }
  return command;
}

bench::ProcessRun RunOnce(const Command& command) {
  return bench::RunProcess(command.words, command.input, /*quiet=*/false);
}

using bench::Median;

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 11;
  std::vector<Command> commands;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runs=", 7) == 0) {
      runs = std::max(1, std::atoi(argv[i] + 7));
    } else {
      commands.push_back(ParseCommand(argv[i]));
    }
  }
  if (commands.empty()) {
    std::fprintf(stderr, "usage: process_bench [--runs=N] 'COMMAND' ...\n");
    return 2;
  }
  for (const Command& command : commands) RunOnce(command);  // warm-up
  std::vector<std::vector<bench::ProcessRun>> results(commands.size());
  for (int round = 0; round < runs; ++round) {
    for (std::size_t c = 0; c < commands.size(); ++c) {
      results[c].push_back(RunOnce(commands[c]));
    }
  }
  for (std::size_t c = 0; c < commands.size(); ++c) {
    std::vector<double> cpu, wall;
    long peak = 0;
    int failed = 0;
    for (const bench::ProcessRun& run : results[c]) {
      cpu.push_back(run.cpu_ms);
      wall.push_back(run.wall_ms);
      peak = std::max(peak, run.peak_kib);
      failed += !(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
    }
    std::printf(
        "%-60s cpu %9.2f ms (%.2f–%.2f)  wall %9.2f ms  peak %7ld KiB%s\n",
        commands[c].text.c_str(), Median(cpu),
        *std::min_element(cpu.begin(), cpu.end()),
        *std::max_element(cpu.begin(), cpu.end()), Median(wall), peak,
        failed > 0 ? "  (FAILED RUNS)" : "");
    std::printf("PROCESS|%zu|%s|%.3f|%.3f|%ld\n", c, commands[c].text.c_str(),
                Median(cpu), Median(wall), peak);
    if (c > 0) {
      std::vector<double> cpu_ratio, wall_ratio;
      for (int round = 0; round < runs; ++round) {
        cpu_ratio.push_back(results[0][round].cpu_ms /
                            std::max(results[c][round].cpu_ms, 1e-3));
        wall_ratio.push_back(results[0][round].wall_ms /
                             std::max(results[c][round].wall_ms, 1e-3));
      }
      std::printf("RATIO|%zu|%.3f|%.3f\n", c, Median(cpu_ratio),
                  Median(wall_ratio));
    }
  }
  return 0;
}
