/*
 * Carries out an analysis request on a worker thread and hands the outcome back on the thread that
 * owns the runner. Start wraps each request in a shared Job, whose atomic flag and progress count
 * are the link between the two threads while Run works. Cancel does not wait: it sets the flag and
 * moves the job to retired_, where it stays until its worker ends. The finished handler compares
 * its job with current_, so a retired job is dropped without a report.
 */
#include "ui/analysis_window/analysis_runner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/repeater_attack.h"

namespace analysis = core::analysis;

AnalysisRunner::AnalysisRunner(QObject* parent) : QObject(parent) {}

AnalysisRunner::~AnalysisRunner() {
  // Moves a running job to retired_ as well, so the loop below covers every worker that may still
  // write to its Job.
  Cancel();
  for (const std::shared_ptr<Job>& job : retired_)
    job->future.waitForFinished();
}

// Touches no member, so it can run on any thread. When cancelled early it returns what it has so
// far with `cancelled` set.
AnalysisOutcome AnalysisRunner::Run(const AnalysisRequest& request,
                                    const std::atomic<bool>& cancelled,
                                    std::atomic<int>& permille) {
  AnalysisOutcome outcome;
  // The tests take no callback; a request cancelled before or between
  // them stops there.
  auto stop = [&] {
    outcome.cancelled = cancelled.load();
    return outcome.cancelled;
  };
  if (stop()) return outcome;
  if (request.with_tests) {
    outcome.with_tests = true;
    outcome.kasiski = analysis::Kasiski(request.letters, kMaxSequences);
    if (stop()) return outcome;
    outcome.friedman = analysis::Friedman(request.letters, request.language);
    outcome.kappa = analysis::Kappa(request.letters);
  }
  if (stop()) return outcome;
  const auto progress = [&](double fraction) {
    // Stored as whole thousandths, cut off and not rounded: 0.4567 becomes 456. The return value
    // turns false on cancellation, which is how the flag reaches the searches.
    permille.store(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000));
    return !cancelled.load();
  };
  // Started after the tests, so `seconds` covers the recognition and the attack but not Kasiski,
  // Friedman and Kappa.
  const auto start = std::chrono::steady_clock::now();
  outcome.key_mode = request.key_mode.value_or(core::kKeyRepeater);
  bool attacked = false;
  if (!request.key_mode.has_value()) {
    // The recognition runs the attacks it weighs; their results are kept.
    analysis::KeyModeOptions options;
    options.language = request.language;
    options.key_length = request.key_length;
    options.variant = request.variant;
    options.progress = progress;
    analysis::KeyModeResult recognised =
        analysis::RecogniseKeyMode(request.letters, options);
    outcome.recognised = true;
    outcome.key_mode = recognised.mode;
    outcome.mode_confidence = recognised.confidence;
    outcome.broken = std::move(recognised.repeater);
    outcome.autokey = std::move(recognised.autokey);
    outcome.extended = std::move(recognised.extended);
    // A running key was searched whole by the recognition already, with
    // what the attack below would be given, unless crib hits fix letters.
    const bool fixed =
        std::any_of(request.fixed_plain.begin(), request.fixed_plain.end(),
                    [](char c) { return c >= 'A' && c <= 'Z'; });
    if (outcome.key_mode == core::kRunningKey && !fixed) {
      outcome.running = std::move(recognised.running);
    }
    // False only for a recognised running key with fixed letters: the recognition was not given
    // those, so the attack has to run again with them.
    attacked = outcome.key_mode != core::kRunningKey || !fixed;
  }
  // One attack per key mode; a mode without a row has no attack here.
  using Attack = void (*)(const AnalysisRequest&, AnalysisOutcome&,
                          const std::function<bool(double)>&);
  struct ModeAttack {
    core::KeyMode mode;
    Attack attack;
  };
  // The lambdas capture nothing and so convert to plain function pointers, which lets the table be
  // constexpr. What they need comes in as arguments.
  static constexpr ModeAttack kAttacks[] = {
      {core::kClassicAutoKey,
       [](const AnalysisRequest& r, AnalysisOutcome& o,
          const std::function<bool(double)>& progress) {
         analysis::AutoKeyOptions options;
         options.language = r.language;
         options.primer_length = r.key_length;
         options.variant = r.variant;
         options.progress = progress;
         o.autokey = analysis::BreakAutoKey(r.letters, options);
       }},
      {core::kExtendedAutoKey,
       [](const AnalysisRequest& r, AnalysisOutcome& o,
          const std::function<bool(double)>& progress) {
         analysis::ExtendedAutoKeyOptions options;
         options.language = r.language;
         options.variant = r.variant;
         options.progress = progress;
         o.extended = analysis::BreakExtendedAutoKey(r.letters, options);
       }},
      {core::kKeyRepeater,
       [](const AnalysisRequest& r, AnalysisOutcome& o,
          const std::function<bool(double)>& progress) {
         analysis::BreakOptions options;
         options.language = r.language;
         options.key_length = r.key_length;
         options.variant = r.variant;
         options.progress = progress;
         o.broken = analysis::BreakRepeater(r.letters, options);
       }},
      {core::kRunningKey,
       [](const AnalysisRequest& r, AnalysisOutcome& o,
          const std::function<bool(double)>& progress) {
         analysis::RunningKeyOptions options;
         options.language = r.language;
         // The running key has Vigenère and Beaufort; the reversed
         // Vigenère is Beaufort with the streams exchanged.
         if (r.variant == analysis::Variant::kVigenere ||
             r.variant == analysis::Variant::kBeaufort) {
           // For the reversed Vigenère, and when no variant was chosen, the option keeps its
           // default.
           options.variant = r.variant;
         }
         options.fixed_plain = r.fixed_plain;
         options.progress = progress;
         o.running = analysis::BreakRunningKey(r.letters, options);
       }},
  };
  for (const ModeAttack& row : kAttacks) {
    // A chosen mode always gets here with `attacked` false. If the mode has no row, the attack
    // results stay as they were default-constructed.
    if (!attacked && row.mode == outcome.key_mode) {
      row.attack(request, outcome, progress);
    }
  }
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  // Read once more, as the flag may have been set during the attack and stop() was last asked
  // before it.
  outcome.cancelled = cancelled.load();
  permille.store(1000);
  return outcome;
}

void AnalysisRunner::Start(AnalysisRequest request,
                           std::function<void(const AnalysisOutcome&)> done) {
  Cancel();
  auto job = std::make_shared<Job>();
  // The worker gets a raw pointer to the job. It stays valid because current_ or retired_ holds
  // the job until the finished handler has run, and the destructor waits for the rest.
  job->future =
      QtConcurrent::run([job_ptr = job.get(), request = std::move(request)] {
        return Run(request, job_ptr->cancelled, job_ptr->permille);
      });
  current_ = job;
  auto* watcher = new QFutureWatcher<AnalysisOutcome>(this);
  connect(watcher, &QFutureWatcher<AnalysisOutcome>::finished, this,
          [this, watcher, job, done = std::move(done)] {
            // Deleted later and not at once, as this code runs inside the watcher's own signal.
            watcher->deleteLater();
            std::erase(retired_, job);
            if (current_ != job) return;  // cancelled or overtaken
            // Cleared before the callback, so busy() is already false inside `done` and `done` may
            // call Start again.
            current_.reset();
            done(job->future.result());
          });
  // Set after the connection is made, so that even a job that has already ended is still reported.
  watcher->setFuture(job->future);
}

// Returns without waiting for the worker. Since current_ no longer points to the job, its `done`
// will not be called. With nothing running it does nothing.
void AnalysisRunner::Cancel() {
  if (current_ == nullptr) return;
  current_->cancelled.store(true);
  retired_.push_back(std::move(current_));
  current_.reset();
}

double AnalysisRunner::progress() const {
  return current_ ? current_->permille.load() / 1000.0 : 0.0;
}
