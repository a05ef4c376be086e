// The pages of the three tests: the Kasiski list with its divisor bars,
// the Friedman indices, the Kappa rates.
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ui/analysis_window/analysis_window.h"
#include "ui/analysis_window/display_text.h"
#include "ui/widgets/look.h"

namespace analysis = core::analysis;
using analysis_display::Decimal;
using analysis_display::MaxOf;

namespace {

// Of a repeated sequence the list shows this many letters and positions.
constexpr size_t kShownSequenceLetters = 20;
// The limit applies to each of the two number lists in a line, the distances as well as the
// positions.
constexpr size_t kShownPositions = 6;

// Numbers past `at_most` are dropped without a mark. An empty list gives "keine", so callers need
// no case of their own for it.
QString JoinNumbers(const std::vector<int>& numbers, size_t at_most) {
  QStringList parts;
  for (size_t i = 0; i < numbers.size() && i < at_most; ++i) {
    parts << QString::number(numbers[i]);
  }
  return parts.isEmpty() ? QStringLiteral("keine") : parts.join(", ");
}

// A line of the Kasiski list: the sequence, how often it occurs, where, and
// the distances.
// `width` is the longest sequence in the list, so that the columns align.
QString SequenceLine(const analysis::RepeatedSequence& s, int width) {
  // substr stops at the end of a shorter sequence, so no length check is needed here.
  QString letters =
      QString::fromLatin1(s.letters.substr(0, kShownSequenceLetters).c_str());
  // A cut sequence is 21 characters wide with its ellipsis; ShowKasiski allows for this when it
  // measures the column.
  if (s.letters.size() > kShownSequenceLetters) letters += u'…';
  auto list = [](const std::vector<int64_t>& values) {
    QStringList parts;
    for (size_t i = 0; i < values.size() && i < kShownPositions; ++i) {
      parts << QString::number(values[i]);
    }
    // Seven values thus show as six numbers and an ellipsis, while exactly six show without one.
    if (values.size() > kShownPositions) parts << QStringLiteral("…");
    return parts.join(", ");
  };
  // The negative field width pads on the right, so the letters stay left-aligned; the count is
  // right-aligned to two places.
  return QStringLiteral("%1 %2×  Abstände: %3  (Stellen %4)")
      .arg(letters, -width)
      .arg(s.positions.size(), 2)
      .arg(list(s.distances), list(s.positions));
}

}  // namespace

// Fills the list, its caption, the divisor chart and the ranked key lengths from one result.
// `sequences` may hold fewer entries than `total_sequences` counts, so whether anything was found
// is decided by the total.
void AnalysisWindow::ShowKasiski(const analysis::KasiskiResult& result) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(result.sequences.size()));
  size_t width = 0;
  // The width must be known before the first line is built, hence two passes. Sequences of 5 and
  // 30 letters give min(5, 21) and min(30, 21), so both are padded to 21.
  for (const analysis::RepeatedSequence& s : result.sequences) {
    width =
        std::max(width, std::min(s.letters.size(), kShownSequenceLetters + 1));
  }
  for (const analysis::RepeatedSequence& s : result.sequences) {
    lines << SequenceLine(s, static_cast<int>(width));
  }
  ListBox1->setItems(lines);
  // With 500 sequences found and 200 in the list, the second branch names both numbers; the last
  // one is for a complete list.
  if (result.total_sequences == 0) {
    Label4->setCaption(QStringLiteral(
        "Keine wiederholten Folgen von drei oder mehr Buchstaben gefunden."));
  } else if (result.total_sequences > static_cast<int64_t>(lines.size())) {
    Label4->setCaption(QStringLiteral("%1 Folgen gefunden, die ersten %2 "
                                      "angezeigt.")
                           .arg(result.total_sequences)
                           .arg(lines.size()));
  } else {
    Label4->setCaption(
        QStringLiteral("%1 Folgen gefunden.").arg(result.total_sequences));
  }
  std::vector<double> counts;
  // Bars start at key length 2, so length n stands at bar n - 2. `divisor_counts` is indexed by
  // the length itself and must reach kMaxKeyLength.
  for (int length = 2; length <= analysis::kMaxKeyLength; ++length) {
    counts.push_back(static_cast<double>(result.divisor_counts[length]));
  }
  std::vector<int> best;
  // Only the top-ranked length is highlighted. Length 6 becomes bar 4, by the same offset of 2 as
  // in the loop above.
  if (!result.ranked_lengths.empty() && result.total_sequences > 0) {
    best.push_back(result.ranked_lengths.front() - 2);
  }
  // The counts were widened to double for the chart; the formatter rounds them back to whole
  // numbers.
  DivisorChart->SetValues(counts, MaxOf(counts, 1), best, [](double v) {
    return QString::number(std::llround(v));
  });
  Label5->setCaption(result.total_sequences > 0
                         ? JoinNumbers(result.ranked_lengths, 5)
                         : QStringLiteral("keine"));
}

void AnalysisWindow::ShowFriedman(const analysis::FriedmanResult& result) {
  const auto index = [](double v) { return Decimal(v, 4); };
  // The index counts pairs of letters and divides by n(n - 1), which is zero for fewer than two
  // letters. The caption, the first bar and the closing message all depend on this flag.
  const bool defined = result.letter_count >= 2;
  Label6->setCaption(defined ? index(result.index_of_coincidence)
                             : QStringLiteral("–"));
  Label7->setCaption(index(result.expected_german));
  Label8->setCaption(index(result.expected_english));
  Label9->setCaption(index(result.expected_random));
  Label10->setCaption(result.estimated_key_length > 0
                          ? Decimal(result.estimated_key_length, 1)
                          : QStringLiteral("nicht bestimmbar"));
  Label11->setCaption(result.best_length > 0
                          ? QString::number(result.best_length)
                          : QStringLiteral("–"));
  // Bar 0 is the text's own index and the one highlighted below; the other three are for
  // comparison. An undefined index is drawn as 0 while its caption shows a dash.
  const std::array<double, 4> references = {
      defined ? result.index_of_coincidence : 0, result.expected_german,
      result.expected_english, result.expected_random};
  IndexChart->SetValues(references, MaxOf(references, 0.01) * 1.1, {0}, index);

  // Slot 0 of `column_index` is skipped, so key length n stands at bar n - 1. The slot has to
  // exist even when there are no columns, or begin() + 1 would pass the end.
  std::vector<double> columns(result.column_index.begin() + 1,
                              result.column_index.end());
  // A language other than English is measured against the German value.
  const double expected = language() == analysis::Language::kEnglish
                              ? result.expected_english
                              : result.expected_german;
  // The expected value takes part in the scale so that its line stays inside the chart when the
  // bars are low. If the highest bar is 0.05 and 0.076 is expected, the scale is 0.076 * 1.15 =
  // 0.0874.
  const double scale = std::max(MaxOf(columns, 0.01), expected) * 1.15;
  std::vector<int> best;
  if (result.best_length > 0) best.push_back(result.best_length - 1);
  ColumnIndexChart->SetValues(columns, scale, best, index);
  ColumnIndexChart->SetLine(0, expected, vcl::color::kRed,
                            analysis::LanguageName(language()));
  ColumnIndexChart->SetLine(1, result.expected_random, vcl::color::kGray,
                            QStringLiteral("Zufall"));
  // The letter count is tested first, so that a text that is too short gets this reason and not
  // the one about the formula.
  if (!defined) {
    Label12->setCaption(QStringLiteral(
        "Zu wenig Text: Der Koinzidenzindex braucht mindestens zwei "
        "Buchstaben."));
  } else if (result.estimated_key_length <= 0) {
    Label12->setCaption(QStringLiteral(
        "Der Index liegt außerhalb der Formel: Die Schlüssellänge ist so "
        "nicht bestimmbar."));
  } else {
    Label12->setCaption(
        QStringLiteral("%1 Buchstaben ausgewertet.").arg(result.letter_count));
  }
}

// As with the Friedman columns, slot 0 of `rate` is left out and must exist. Shift n is bar n - 1,
// so a peak at shift 3 marks bar 2.
void AnalysisWindow::ShowKappa(const analysis::KappaResult& result) {
  std::vector<double> rates(result.rate.begin() + 1, result.rate.end());
  std::vector<int> peaks;
  for (int shift : result.peaks) peaks.push_back(shift - 1);
  // The reference value comes from the statistics of the chosen language, since this page reads
  // none from the result.
  const analysis::LanguageStats& stats = analysis::StatsFor(language());
  const double scale =
      std::max(MaxOf(rates, 0.01), stats.index_of_coincidence) * 1.15;
  KappaChart->SetValues(rates, scale, peaks,
                        [](double v) { return Decimal(v, 4); });
  KappaChart->SetLine(0, stats.index_of_coincidence, vcl::color::kRed,
                      analysis::LanguageName(language()));
  KappaChart->SetLine(1, analysis::kRandomIndexOfCoincidence, vcl::color::kGray,
                      QStringLiteral("Zufall"));
  // The length of the window's own text decides here, not the result. With enough text but no
  // peaks JoinNumbers gives "keine"; it names at most 12 shifts, while the chart gets all of them.
  Label13->setCaption(letters_.size() < 2 ? QStringLiteral("zu wenig Text")
                                          : JoinNumbers(result.peaks, 12));
  Label14->setCaption(result.estimated_period > 0
                          ? QString::number(result.estimated_period)
                          : QStringLiteral("nicht erkennbar"));
}
