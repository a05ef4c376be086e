// One command run as a whole process and measured from outside by the
// kernel's accounting (wait4): processor time (user and system), wall time
// and peak resident memory. Shared by the benchmarks that time the
// command-line tool.
#ifndef BENCH_PROCESS_RUN_H_
#define BENCH_PROCESS_RUN_H_

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
  double cpu_ms = 0;
  double wall_ms = 0;
  long peak_kib = 0;
  int status = 0;  // as wait4 gives it

  // The exit code, or -1 when the process did not exit by itself.
  int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

inline double NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) * 1e-6;
}

inline double Milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 +
         static_cast<double>(t.tv_usec) * 1e-3;
}

// Runs `words` (the program is looked up on PATH unless it holds a slash)
// with standard input from `input` ("" for /dev/null) and standard output
// to `output` ("" for /dev/null); standard error to /dev/null too when
// `quiet` is set.
inline ProcessRun RunProcess(const std::vector<std::string>& words,
                             const std::string& input, bool quiet,
                             const std::string& output = "") {
  std::vector<char*> argv;
  for (const std::string& word : words) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  const double start = NowMilliseconds();
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    const int out = output.empty() ? open("/dev/null", O_WRONLY)
                                   : open(output.c_str(),
                                          O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || null < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    if (quiet) dup2(null, 2);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  ProcessRun run;
  rusage usage{};
  wait4(child, &run.status, 0, &usage);
  run.wall_ms = NowMilliseconds() - start;
  run.cpu_ms = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  run.peak_kib = usage.ru_maxrss;
  return run;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench

#endif  // BENCH_PROCESS_RUN_H_
