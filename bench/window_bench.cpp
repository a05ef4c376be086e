// The whole journey through the real windows, offscreen, with a pasted
// text of 1 MiB and of 8 MiB: paste, "Text bereinigen", the input blocks,
// the key step in each key mode, the cipher, the output blocks, the
// statistics evaluation, a step of the analysis strip (also with the window
// "Vigenère-Quadrat" open, and a step of that window) and the reset for the
// next run. Each step is timed until the windows have drawn its result;
// the peak memory of the process is read after each text size.
//
//   window_bench [--sizes=1,8] [--repetitions=3] [--modes=0,1,2,3,4]
//                [--memory=1]
//
// Prints one table per text size: the median time of every step in
// milliseconds, for every key mode.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/allocator.h"
#include "app/connect_windows.h"
#include "bench/prose.h"
#include "core/random_source.h"
#include "core/working_texts.h"
#include "ui/main_window/main_window.h"
#include "ui/square_window/square_window.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/memo_files.h"

namespace {

constexpr int kMiB = 1 << 20;
const char* const kModeNames[] = {"Key-Repeater", "Auto-Key Klassisch",
                                  "Stromchiffre", "Running-Key",
                                  "Auto-Key Erweitert"};

long ResidentKiB() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Answers every modal box with OK while `action` runs (the cipher warns
// that the stream key has no cipher branch, for example).
void AnsweringWarnings(const std::function<void()>& action) {
  QTimer timer;
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, &timer, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  });
  timer.start();
  action();
  timer.stop();
}

// Milliseconds from the start of `action` until the windows have drawn
// what it changed: the handler runs, then the event loop lays out and
// paints every region the handler marked as changed.
// Processor time of the process in milliseconds: what the step costs
// whatever else the machine runs meanwhile.
double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) +
         1e-6 * static_cast<double>(now.tv_nsec);
}

struct StepTime {
  double wall;
  double processor;
};

StepTime TimeStep(const std::function<void()>& action) {
  QElapsedTimer clock;
  clock.start();
  const double processor = ProcessorMs();
  AnsweringWarnings(action);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return {static_cast<double>(clock.nsecsElapsed()) / 1e6,
          ProcessorMs() - processor};
}

void Click(QAbstractButton* button) {
  if (!button->isEnabled()) {
    std::fprintf(stderr, "warning: %s is not enabled\n",
                 qPrintable(button->objectName()));
  }
  button->click();
}

// Times in milliseconds per step name, in the order first seen.
class Table {
 public:
  void Add(const std::string& step, int mode, double ms) {
    if (cells_.find(step) == cells_.end()) order_.push_back(step);
    cells_[step][mode].push_back(ms);
  }
  void Print(const char* title) const {
    std::printf("\n%s (median ms of the repetitions)\n", title);
    std::printf("%-34s", "step");
    for (const char* name : kModeNames) std::printf(" %19s", name);
    std::printf("\n");
    for (const std::string& step : order_) {
      std::printf("%-34s", step.c_str());
      for (int mode = 0; mode < 5; ++mode) {
        const auto found = cells_.at(step).find(mode);
        if (found == cells_.at(step).end()) {
          std::printf(" %19s", "-");
        } else {
          std::printf(" %19.3f", Median(found->second));
        }
      }
      std::printf("\n");
    }
    PrintJourney("whole journey (sum of the steps)");
  }
  void PrintJourney(const char* name) const {
    std::printf("%-34s", name);
    for (int mode = 0; mode < 5; ++mode) std::printf(" %19.3f", Journey(mode));
    std::printf("\n");
  }
  // The journey in one key mode: every step once (a strip step by its
  // median); 0 for a mode that did not run.
  double Journey(int mode) const {
    double sum = 0;
    for (const std::string& step : order_) {
      if (step.find("slowest") != std::string::npos ||
          step.find("handler only") != std::string::npos) {
        continue;
      }
      const auto found = cells_.at(step).find(mode);
      if (found != cells_.at(step).end()) sum += Median(found->second);
    }
    return sum;
  }
  double Max() const {
    double most = 0;
    for (const auto& [step, modes] : cells_) {
      for (const auto& [mode, times] : modes) {
        most = std::max(most, Median(times));
      }
    }
    return most;
  }

 private:
  static double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }
  std::vector<std::string> order_;
  std::map<std::string, std::map<int, std::vector<double>>> cells_;
};

struct Journey {
  MainWindow& f;
  StatisticsWindow& f2;
  SquareWindow& square;
  Table& table;
  Table& processor;
  int mode;
  bool show_memory;

  void Step(const std::string& name, const std::function<void()>& action) {
    const StepTime time = TimeStep(action);
    table.Add(name, mode, time.wall);
    processor.Add(name, mode, time.processor);
    if (show_memory) {
      std::printf("  %-30s resident %7ld KiB, peak %7ld KiB\n", name.c_str(),
                  ResidentKiB(), PeakKiB());
    }
  }

  void Paste(vcl::Memo* memo, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    memo->setFocus();
    memo->selectAll();
    memo->paste();
  }

  // One run in this key mode, from the paste to the reset.
  void Run(const QString& input, const QString& running_key) {
    Step("paste into the input memo", [&] { Paste(f.Memo1, input); });
    Step("Text bereinigen", [&] { Click(f.BitBtn1); });
    Step("input blocks on", [&] { Click(f.BitBtn2); });
    Step("key mode", [&] { f.RadioGroup1->item(mode)->click(); });
    if (mode == 3) {
      Step("paste running key", [&] { Paste(f.Memo3, running_key); });
      Step("clean running key", [&] { Click(f.BitBtn5); });
    }
    Step("key step", [&] { Click(f.BitBtn6); });
    Step("cipher", [&] { Click(f.Button1); });
    Step("output blocks on", [&] { Click(f.BitBtn14); });
    Step("output blocks off", [&] { Click(f.BitBtn14); });
    Step("statistics evaluation", [&] { Click(f2.BitBtn2); });
    // A strip step is short: the median of many.
    std::vector<double> steps;
    std::vector<double> step_processor;
    for (int i = 0; i < 101; ++i) {
      const StepTime time = TimeStep([&] {
        f.ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      });
      steps.push_back(time.wall);
      step_processor.push_back(time.processor);
    }
    std::sort(steps.begin(), steps.end());
    std::sort(step_processor.begin(), step_processor.end());
    table.Add("strip scroll step (median of 101)", mode, steps[50]);
    table.Add("strip scroll step (slowest of 101)", mode, steps.back());
    processor.Add("strip scroll step (median of 101)", mode,
                  step_processor[50]);
    // The same steps without the drawing: what the handler itself costs.
    std::vector<double> handler;
    for (int i = 0; i < 101; ++i) {
      QElapsedTimer clock;
      clock.start();
      f.ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      handler.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    QCoreApplication::processEvents();
    std::sort(handler.begin(), handler.end());
    table.Add("strip scroll step, handler only", mode, handler[50]);
    // With the square beside the strip: each step also looks the centre up
    // and redraws the square; and the square's own step "Vor ›".
    square.Open();
    QCoreApplication::processEvents();
    auto median_of_101 = [&](const std::function<void()>& action) {
      std::vector<double> times;
      for (int i = 0; i < 101; ++i) times.push_back(TimeStep(action).wall);
      std::sort(times.begin(), times.end());
      return times[50];
    };
    table.Add(
        "strip step, square open (median)", mode, median_of_101([&] {
          f.ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }));
    table.Add("square step Vor (median of 101)", mode,
              median_of_101([&] { square.Button2->click(); }));
    square.hide();
    Step("reset (Alles Wiederholen)", [&] { Click(f.BitBtn3); });
  }
};

int ArgValue(int argc, char** argv, const std::string& name, int fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) == 0) return std::stoi(arg.substr(prefix.size()));
  }
  return fallback;
}

// The numbers of --name=1,2,3, or `fallback`.
std::vector<int> ArgList(int argc, char** argv, const std::string& name,
                         std::vector<int> fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) != 0) continue;
    std::vector<int> sizes;
    size_t at = prefix.size();
    while (at < arg.size()) {
      const size_t comma = arg.find(',', at);
      sizes.push_back(std::stoi(arg.substr(at, comma - at)));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    return sizes;
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  // As the program starts.
  app::TakeHugePagesForLargeBlocks(argv);
  app::ReleaseLargeBlocksAtOnce();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::vector<int> sizes = ArgList(argc, argv, "sizes", {1, 8});
  // Key modes to run (0..4); one mode is enough under a profiler.
  const std::vector<int> modes = ArgList(argc, argv, "modes", {0, 1, 2, 3, 4});
  const int repetitions = std::max(1, ArgValue(argc, argv, "repetitions", 3));
  // Resident and peak memory after every step.
  const bool show_memory = ArgValue(argc, argv, "memory", 0) != 0;
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  application.setQuitOnLastWindowClosed(false);

  core::WorkingTexts texts;
  // The program's own generator: the stream key costs what a user waits.
  auto main_window = std::make_unique<MainWindow>(
      texts, std::make_unique<core::SystemRandomSource>());
  auto statistics = std::make_unique<StatisticsWindow>(texts);
  ConnectStatisticsWindow(*main_window, *statistics);
  auto square = std::make_unique<SquareWindow>(texts);
  ConnectSquareWindow(*main_window, *square);
  main_window->show();
  statistics->show();
  QCoreApplication::processEvents();
  const long start_kib = PeakKiB();

  std::printf(
      "window_bench: %d repetitions, offscreen, peak memory from "
      "getrusage (ru_maxrss)\n",
      repetitions);
  std::printf("at start: peak %ld KiB\n", start_kib);
  for (const int mib : sizes) {
    const size_t size = static_cast<size_t>(mib) * kMiB;
    const QString input = vcl::FromCp1252Lines(bench::Prose(size, 1, "\r\n"));
    const QString running_key =
        vcl::FromCp1252Lines(bench::Prose(size + size / 4, 2, "\r\n"));
    Table table;
    Table processor;
    for (int rep = 0; rep < repetitions; ++rep) {
      for (const int mode : modes) {
        Journey{*main_window, *statistics, *square,    table,
                processor,    mode,        show_memory}
            .Run(input, running_key);
      }
    }
    const std::string title = std::to_string(mib) + " MiB pasted text (" +
                              std::to_string(size) + " characters)";
    table.Print(title.c_str());
    processor.Print((title + ", processor time").c_str());
    // The run's peak; opening files below keeps each replaced text for
    // undo, which is the memo's history, not the run's working memory.
    const long peak_kib = PeakKiB();
    // The same text opened from a file ("Datei öffnen …"), once as UTF-8
    // and once as Windows-1252, progress box and all.
    for (const bool utf8 : {true, false}) {
      const QString path = QDir::temp().filePath(
          QStringLiteral("window_bench_%1.txt").arg(utf8 ? "utf8" : "cp1252"));
      {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        const std::string cp1252 = bench::Prose(size, 1, "\r\n");
        if (utf8) {
          file.write(input.toUtf8());
        } else {
          file.write(cp1252.data(), static_cast<qint64>(cp1252.size()));
        }
      }
      std::vector<double> loads;
      for (int rep = 0; rep < repetitions; ++rep) {
        loads.push_back(
            TimeStep([&] {
              main_window->Memo1->findChild<vcl::MemoFiles*>()->load(path);
            }).wall);
      }
      std::sort(loads.begin(), loads.end());
      std::printf("open a %d MiB %s file into the input memo: %.1f ms\n", mib,
                  utf8 ? "UTF-8" : "Windows-1252", loads[loads.size() / 2]);
      QFile::remove(path);
    }
    const double per_char =
        static_cast<double>(peak_kib) * 1024.0 / static_cast<double>(size);
    std::printf("slowest step: %.1f ms\n", table.Max());
    std::printf(
        "peak memory of the runs: %ld KiB = %.1f bytes per input character "
        "(%.1f above the empty windows)\n",
        peak_kib, per_char,
        static_cast<double>(peak_kib - start_kib) * 1024.0 /
            static_cast<double>(size));
    std::printf(
        "peak memory after the file openings as well (each replaced text "
        "kept for undo): %ld KiB\n",
        PeakKiB());
    std::fflush(stdout);
    if (mib < 8) continue;
    // The targets hold at 8 MiB: the slowest key mode's journey, and the
    // peak memory.
    double wall = 0;
    double cpu = 0;
    for (const int mode : modes) {
      wall = std::max(wall, table.Journey(mode));
      cpu = std::max(cpu, processor.Journey(mode));
    }
    std::printf(
        "TARGET|whole %d MiB run through the window, slowest key mode "
        "(ms)|%.0f|<= 1000|%s\n",
        mib, wall, wall <= 1000 ? "met" : "missed");
    std::printf("TARGET|  the same in processor time (ms)|%.0f|<= 1000|%s\n",
                cpu, cpu <= 1000 ? "met" : "missed");
    std::printf(
        "TARGET|peak memory after %d MiB, bytes per letter|%.1f|<= 24|%s\n",
        mib, per_char, per_char <= 24 ? "met" : "missed");
    std::fflush(stdout);
  }
  return 0;
}
