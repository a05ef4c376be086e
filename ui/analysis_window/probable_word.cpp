// The probable word ("Wahrscheinliches Wort") of the key modes whose key
// is text: its hits ranked, and a chosen hit fixed for the next search.
#include <cctype>
#include <string>

#include "ui/analysis_window/analysis_window.h"
#include "ui/analysis_window/display_text.h"

namespace analysis = core::analysis;
using analysis_display::Decimal;

void AnalysisWindow::SearchProbableWordClicked() {
  // The word is kept as searched; FixHitClicked uses this copy, so later typing in the field
  // cannot part a hit from its word.
  crib_ = Edit5->ansiText();
  analysis::CribOptions options;
  options.language = language();
  // A running-key result decides the variant, then the user's choice, then Vigenère. FixHitClicked
  // picks in the same order.
  options.variant =
      running_.ok ? running_.variant
                  : chosen_variant().value_or(analysis::Variant::kVigenere);
  options.fixed_plain = fixed_plain_;
  hits_ = analysis::SearchCrib(letters_, crib_, options);
  QStringList lines;
  for (const analysis::CribHit& hit : hits_) {
    const bool in_plain = hit.crib_in == analysis::Stream::kPlain;
    std::string word;
    for (const char c : crib_) {
      // Only letters are shown, as capitals: "an Bord" becomes "ANBORD". The cast matters because
      // isalpha is undefined for negative char values.
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word.push_back(static_cast<char>(std::toupper(c)));
      }
    }
    // The word and the other stream swap labels with the side the word was found on. Position 11
    // is shown as 12, padded to five places.
    lines << QStringLiteral("Stelle %1: %2 %3 – %4 %5  (%6)")
                 .arg(hit.position + 1, 5)
                 .arg(in_plain ? QStringLiteral("Klartext")
                               : QStringLiteral("Schlüsseltext"))
                 .arg(QString::fromLatin1(word.c_str()))
                 .arg(in_plain ? QStringLiteral("Schlüsseltext")
                               : QStringLiteral("Klartext"))
                 .arg(QString::fromLatin1(hit.other.c_str()))
                 .arg(Decimal(hit.score, 2));
  }
  // Rows keep the order of hits_, so a row number can index it later.
  ListBox2->setItems(lines);
  if (!lines.isEmpty()) ListBox2->setCurrentRow(0);
  BitBtn8->setEnabled(!hits_.empty());
  Label17->setCaption(
      hits_.empty()
          ? QStringLiteral("Das Wort passt an keine Stelle (oder ist leer).")
          : QStringLiteral("Die Treffer, der wahrscheinlichste zuerst; "
                           "„Treffer festlegen“ legt die Buchstaben fest "
                           "und sucht neu."));
}

void AnalysisWindow::FixHitClicked() {
  const int row = ListBox2->currentRow();
  // Without a selection the row is -1.
  if (row < 0 || row >= static_cast<int>(hits_.size())) return;
  const analysis::Variant variant =
      running_.ok ? running_.variant
                  : chosen_variant().value_or(analysis::Variant::kVigenere);
  // Letters fixed earlier go in and the result replaces them. This must come before hits_ is
  // cleared, as it reads the chosen hit.
  fixed_plain_ =
      analysis::FixHit(letters_, crib_, hits_[row], variant, fixed_plain_);
  hits_.clear();
  ListBox2->setItems({});
  BitBtn8->setEnabled(false);
  if (!letters_.empty()) Analyse(false);
}
