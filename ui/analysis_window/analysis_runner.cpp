#include "ui/analysis_window/analysis_runner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

namespace analysis = core::analysis;

AnalysisRunner::AnalysisRunner(QObject* parent) : QObject(parent) {}

AnalysisRunner::~AnalysisRunner() {
  Cancel();
  for (const std::shared_ptr<Job>& job : retired_)
    job->future.waitForFinished();
}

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
    permille.store(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000));
    return !cancelled.load();
  };
  outcome.key_mode = request.key_mode.value_or(core::kKeyRepeater);
  if (!request.key_mode.has_value()) {
    outcome.recognised = true;
    outcome.key_mode = RecognisedMode(request, outcome.mode_confidence);
  }
  // One attack per key mode; a mode without a row has no attack here.
  using Attack = void (*)(const AnalysisRequest&, AnalysisOutcome&,
                          const std::function<bool(double)>&);
  struct ModeAttack {
    core::KeyMode mode;
    Attack attack;
  };
  static constexpr ModeAttack kAttacks[] = {
      {core::kKeyRepeater,
       [](const AnalysisRequest& r, AnalysisOutcome& o,
          const std::function<bool(double)>& progress) {
         analysis::BreakOptions options;
         options.language = r.language;
         options.key_length = r.key_length;
         options.variant = r.variant;
         options.progress = progress;
         o.broken = analysis::BreakCipher(r.letters, options);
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
           options.variant = r.variant;
         }
         options.fixed_plain = r.fixed_plain;
         options.progress = progress;
         o.running = analysis::BreakRunningKey(r.letters, options);
       }},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const ModeAttack& row : kAttacks) {
    if (row.mode == outcome.key_mode) row.attack(request, outcome, progress);
  }
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  outcome.cancelled = cancelled.load();
  permille.store(1000);
  return outcome;
}

core::KeyMode AnalysisRunner::RecognisedMode(const AnalysisRequest& /*request*/,
                                             double& confidence) {
  // Until the recognition of the key mode is in, the periodic key is
  // assumed, as the key search always did.
  confidence = 0;
  return core::kKeyRepeater;
}

void AnalysisRunner::Start(AnalysisRequest request,
                           std::function<void(const AnalysisOutcome&)> done) {
  Cancel();
  auto job = std::make_shared<Job>();
  job->future =
      QtConcurrent::run([job_ptr = job.get(), request = std::move(request)] {
        return Run(request, job_ptr->cancelled, job_ptr->permille);
      });
  current_ = job;
  auto* watcher = new QFutureWatcher<AnalysisOutcome>(this);
  connect(watcher, &QFutureWatcher<AnalysisOutcome>::finished, this,
          [this, watcher, job, done = std::move(done)] {
            watcher->deleteLater();
            std::erase(retired_, job);
            if (current_ != job) return;  // cancelled or overtaken
            current_.reset();
            done(job->future.result());
          });
  watcher->setFuture(job->future);
}

void AnalysisRunner::Cancel() {
  if (current_ == nullptr) return;
  current_->cancelled.store(true);
  retired_.push_back(std::move(current_));
  current_.reset();
}

double AnalysisRunner::progress() const {
  return current_ ? current_->permille.load() / 1000.0 : 0.0;
}
