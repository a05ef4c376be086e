// Runs the tests and the key search on a worker thread, so that the window
// stays responsive also with texts of megabytes. A new request cancels the
// one still running; only the latest request reports back, on the
// user-interface thread.
#ifndef UI_ANALYSIS_WINDOW_ANALYSIS_RUNNER_H_
#define UI_ANALYSIS_WINDOW_ANALYSIS_RUNNER_H_

#include <QFuture>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/autokey_attack.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/running_key_attack.h"
#include "core/key_modes.h"

struct AnalysisRequest {
  std::string letters;  // A..Z only
  core::analysis::Language language = core::analysis::Language::kGerman;
  int key_length = 0;  // 0: the estimate of the tests
  std::optional<core::analysis::Variant> variant;  // nullopt: all three
  bool with_tests = true;  // false: only the key search (the text is known)
  // The key mode to attack, as chosen under "Schlüsselart"; nullopt:
  // recognise it.
  std::optional<core::KeyMode> key_mode;
  // Letters of the plain stream fixed by crib hits (running key).
  core::analysis::FixedLetters fixed_plain;
};

struct AnalysisOutcome {
  bool with_tests = false;
  core::analysis::KasiskiResult kasiski;
  core::analysis::FriedmanResult friedman;
  core::analysis::KappaResult kappa;
  // The key mode attacked (the recognised one under "automatisch
  // erkennen") and how sure the recognition is (1 when the mode was
  // chosen).
  core::KeyMode key_mode = core::kKeyRepeater;
  bool recognised = false;
  double mode_confidence = 1;
  // The attack of that mode: exactly one of these is filled.
  core::analysis::BreakResult broken;
  core::analysis::RunningKeyResult running;
  core::analysis::AutoKeyResult autokey;
  core::analysis::ExtendedAutoKeyResult extended;
  double seconds = 0;  // how long the attack took
  bool cancelled = false;
};

class AnalysisRunner : public QObject {
  Q_OBJECT

 public:
  // The repeated sequences the Kasiski list shows at most.
  static constexpr size_t kMaxSequences = 500;

  explicit AnalysisRunner(QObject* parent = nullptr);
  // Cancels whatever runs and waits for it: the worker holds no reference
  // into the window, but it must not outlive the program's objects.
  ~AnalysisRunner() override;

  // `done` runs on the user-interface thread when this request finishes,
  // unless a later request or Cancel came first.
  void Start(AnalysisRequest request,
             std::function<void(const AnalysisOutcome&)> done);
  void Cancel();
  bool busy() const { return current_ != nullptr; }
  // Fraction done of the running request, 0..1.
  double progress() const;

  // Runs a request on the calling thread; `cancelled` is polled.
  static AnalysisOutcome Run(const AnalysisRequest& request,
                             const std::atomic<bool>& cancelled,
                             std::atomic<int>& permille);

 private:
  struct Job {
    std::atomic<bool> cancelled{false};
    std::atomic<int> permille{0};
    QFuture<AnalysisOutcome> future;
  };
  std::shared_ptr<Job> current_;
  // Jobs cancelled but perhaps not yet at their end.
  std::vector<std::shared_ptr<Job>> retired_;
};

#endif  // UI_ANALYSIS_WINDOW_ANALYSIS_RUNNER_H_
