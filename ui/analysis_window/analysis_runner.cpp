#include "ui/analysis_window/analysis_runner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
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
  analysis::BreakOptions options;
  options.language = request.language;
  options.key_length = request.key_length;
  options.variant = request.variant;
  options.progress = [&](double fraction) {
    permille.store(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000));
    return !cancelled.load();
  };
  outcome.broken = analysis::BreakCipher(request.letters, options);
  outcome.cancelled = cancelled.load();
  permille.store(1000);
  return outcome;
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
